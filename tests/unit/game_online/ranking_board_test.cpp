/*
 * Opens the ranking popup from its prefab, answers its web requests by hand and reads back what
 * the rows show. Activating the popup sends the request for the online board, and the survival tab
 * sends its own when first opened; Answer replies to the newest request and runs a frame, after
 * which the rows are there. Panels and rows are found by their paths in the prefab, so renaming an
 * object there breaks these tests. If the prefab fails to load, board stays null, which is why
 * each test asserts it first.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/core/prefab.h"
#include "engine/core/prefab_library.h"
#include "engine/render/sprite_atlas.h"
#include "engine/services/recording_http_client.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "game/online/ui_ranking_manager.h"
#include "game/strings_sound/resource_manager.h"
#include "tests/unit/game_core/core_fixture.h"

namespace game::testing {
namespace {

// The ranking popup from its prefab over a recording web service, opened as the menu opens it.
class RankingBoard : public CoreTest {
 protected:
  RankingBoard() {
    auto client = std::make_unique<rd::RecordingHttpClient>();
    http = client.get();
    services().SetHttp(std::move(client));
    services().SetWebServiceUrl("http://127.0.0.1:8080/");
    // The manager holds the head pictures and the weapon pictures the rows look up, so it must
    // exist and be filled before the popup opens.
    Manager* m = StartManager();
    m->characterAtlas.Add("char_a", "char_a_head");
    // The order matters: topWeapon in an entry is an index into this list, so 0 is the sword and 1
    // the hammer.
    m->weaponPictures = {{"weapon_sword", {0, 0.25f}, {0.5f, 1.5f}}, {"weapon_hammer", {0, 0}, {1, 1}}};
    rd::Sprite flag;
    // The row finds its flag by the country code in lower case: "FR" leads to flag_fr.
    flag.name = "flag_fr";
    rd::SpriteAtlas::Global().Add(flag);
    std::vector<std::string> errors;
    auto prefab = rd::PrefabLibrary::Default().Load("ui/ranking.json", &errors);
    if (!prefab) {
      // ASSERT macros return from the function and cannot be used in a constructor, so the failure
      // is added by hand and the setup stops here.
      ADD_FAILURE() << (errors.empty() ? "ranking.json did not load" : errors[0]);
      return;
    }
    popup = rd::Instantiate(world, *prefab);
    board = popup->GetComponent<UIRankingManager>();
    popup->SetActive(true);
    world.Frame(0.02f);
  }

  static nlohmann::json Entry(const std::string& name, nlohmann::json place) {
    nlohmann::json e = {{"userName", name}, {"onlineTotal", 30}, {"onlineWinrate", 40}, {"maxRound", 7},
                        {"totalSurvival", 3}, {"topCharacter", "char_a"}, {"topWeapon", 1}, {"countryCode", "FR"}};
    // A null place leaves the field out altogether, which lets a test send an entry that has no
    // position.
    if (!place.is_null()) e["position"] = place;
    return e;
  }
  // Answers the last ranking request with these lists and own entry.
  void Answer(const nlohmann::json& online, const nlohmann::json& survival, const nlohmann::json& user) {
    ASSERT_FALSE(http->requests().empty());
    // This answers the newest request of any kind, so it should follow directly on the action that
    // sent the ranking request.
    http->AnswerOk(http->requests().size() - 1, nlohmann::json{{"online", online}, {"survival", survival}, {"user", user}}.dump());
    world.Frame(0.02f);
  }
  std::vector<UIRankingItem*> Rows(const char* content) {
    std::vector<UIRankingItem*> rows;
    for (rd::GameObject* child : popup->Find(content)->children())
      if (auto* item = child->GetComponent<UIRankingItem>()) rows.push_back(item);
    return rows;
  }
  // The place a row shows: "medal N" or its label.
  static std::string PlaceShown(UIRankingItem& row) {
    const auto& medals = row.indexRanking.live()->children();
    for (size_t i = 0; i < medals.size(); ++i)
      if (medals[i]->activeSelf()) return "medal " + std::to_string(i + 1) + row.textIndexRanking.live()->text;
    return row.textIndexRanking.live()->text;
  }
  int RankingRequests() {
    int n = 0;
    // The whole body is compared, so the asked count of 50 is checked as well; both boards send
    // this same request.
    for (const auto& r : http->requests()) n += r.body == "action=get_online_new&count=50";
    return n;
  }

  rd::RecordingHttpClient* http = nullptr;
  rd::GameObject* popup = nullptr;
  UIRankingManager* board = nullptr;
};

constexpr const char* kOnlineRows = "Content/PanelGlobal/Scroll/ContentOnline";
constexpr const char* kSurvivalRows = "Content/PanelSurvival/Scroll/ContentSurvival";

TEST_F(RankingBoard, RowsShowTheirPlacesAndFiguresAndStopAtTheCount) {
  ASSERT_TRUE(board);
  ASSERT_EQ(RankingRequests(), 1);
  nlohmann::json online = nlohmann::json::array();
  // The first three places get medals, 4 and 12 appear as numbers, and zero, a negative or a
  // missing place shows nothing. The list is then padded to 60 entries, ten more than were asked
  // for.
  const nlohmann::json places[] = {1, 2, 3, 4, 12, 0, -3, nullptr};
  for (const auto& place : places) online.push_back(Entry("P" + place.dump(), place));
  while (online.size() < 60) online.push_back(Entry("Extra", 99));
  // An empty userName is how the service says it does not know this player, and the own row is
  // then hidden.
  Answer(online, nlohmann::json::array(), {{"userName", ""}});

  std::vector<UIRankingItem*> rows = Rows(kOnlineRows);
  ASSERT_EQ(rows.size(), 50u) << "rows past the asked count";
  const char* shown[] = {"medal 1", "medal 2", "medal 3", "4", "12", "", "", ""};
  for (size_t i = 0; i < std::size(shown); ++i) EXPECT_EQ(PlaceShown(*rows[i]), shown[i]) << places[i].dump();
  UIRankingItem& first = *rows[0];
  EXPECT_EQ(first.textName.live()->text, "P1");
  EXPECT_EQ(first.textTotal.live()->text, "30");
  EXPECT_EQ(first.textWinrate.live()->text, "40%");
  EXPECT_EQ(first.imgFlag.live()->sprite, "flag_fr");
  EXPECT_EQ(first.imgTopCharacter.live()->sprite, "char_a_head");
  EXPECT_EQ(first.imgTopWeapon.live()->sprite, "weapon_hammer");
  EXPECT_FALSE(popup->Find("Content/PanelGlobal/UserOnline")->activeSelf()) << "an unknown player's own row";
  EXPECT_FALSE(popup->Find("Content/PanelGlobal/Scroll/StatusOnline")->activeSelf());
}

TEST_F(RankingBoard, TheSurvivalBoardAndThePlayersOwnRow) {
  ASSERT_TRUE(board);
  Answer(nlohmann::json::array(), nlohmann::json::array(), {{"userName", ""}});
  EXPECT_TRUE(popup->Find("Content/PanelGlobal/Scroll/StatusOnline")->activeSelf()) << "an empty board says so";
  board->ButtonSurvivalTab();
  ASSERT_EQ(RankingRequests(), 2);
  // The entry carries three different places, 40, 2 and 17, so the one shown tells which field was
  // read.
  nlohmann::json me = Entry("Me", 40);
  me["positionSurvival"] = 2;
  me["positionOnline"] = 17;
  me["topCharacter"] = "char_unknown";
  me["topWeapon"] = 0;
  Answer(nlohmann::json::array(), nlohmann::json::array({Entry("Top", 1)}), me);

  EXPECT_TRUE(popup->Find("Content/PanelSurvival")->activeSelf());
  EXPECT_FALSE(popup->Find("Content/PanelGlobal")->activeSelf());
  EXPECT_TRUE(popup->Find("Content/TabSurvival/Active")->activeSelf());
  EXPECT_FALSE(popup->Find("Content/TabOnline/Active")->activeSelf());
  std::vector<UIRankingItem*> rows = Rows(kSurvivalRows);
  ASSERT_EQ(rows.size(), 1u);
  // The survival board uses the same two labels for other figures: maxRound, 7, in place of the
  // total, and totalSurvival, 3, without a percent sign in place of the win rate.
  EXPECT_EQ(rows[0]->textTotal.live()->text, "7");
  EXPECT_EQ(rows[0]->textWinrate.live()->text, "3");
  rd::GameObject* own = popup->Find("Content/PanelSurvival/UserSurvival");
  ASSERT_TRUE(own->activeSelf());
  UIRankingItem& mine = *own->GetComponent<UIRankingItem>();
  EXPECT_EQ(mine.textName.live()->text, "Me");
  EXPECT_EQ(PlaceShown(mine), "medal 2") << "the own row places by positionSurvival";
  EXPECT_FALSE(mine.imgTopCharacter.live()->gameObject().activeSelf()) << "no picture for an unknown character";
  // Framed as the collection frames it, in the row's box.
  auto* weapon = mine.imgTopWeapon.live()->gameObject().GetComponent<rd::RectTransform>();
  EXPECT_EQ(mine.imgTopWeapon.live()->sprite, "weapon_sword");
  // The sword's second pair has a y of 1.5, and the row's box is 80 high, so the picture is 120
  // high.
  EXPECT_FLOAT_EQ(weapon->sizeDelta.y, 1.5f * 80);

  // Each board is fetched once for the life of the popup.
  board->ButtonOnlineTab();
  board->ButtonSurvivalTab();
  rd::Button* tab = popup->Find("Content/TabOnline")->GetComponent<rd::Button>();
  // A click on the button itself, and not a call to the board, shows that the prefab ties the tab
  // to its handler.
  tab->Click();
  EXPECT_EQ(RankingRequests(), 2);
  EXPECT_TRUE(popup->Find("Content/PanelGlobal")->activeSelf());
}

TEST_F(RankingBoard, ABoardTheServiceNeverAnswersSaysTheNetworkFailed) {
  ASSERT_TRUE(board);
  rd::Label* status = popup->Find("Content/PanelGlobal/Scroll/StatusOnline")->GetComponent<rd::Label>();
  EXPECT_EQ(status->text, ResourceManager::GetString("loading"));
  // Stops about a second before the patience runs out, then goes just past it; the request stays
  // unanswered all the while.
  Run(board->fetchPatience - 1);
  EXPECT_EQ(status->text, ResourceManager::GetString("loading"));
  Run(1.1f);
  EXPECT_EQ(status->text, ResourceManager::GetString("toast_network_error"));
  EXPECT_TRUE(status->gameObject().activeSelf());
  // A late answer still fills the board.
  Answer(nlohmann::json::array({Entry("Late", 1)}), nlohmann::json::array(), {{"userName", ""}});
  EXPECT_EQ(Rows(kOnlineRows).size(), 1u);
  // The rows of the late answer replace the network error, so the message must be hidden again.
  EXPECT_FALSE(status->gameObject().activeSelf());
}

}  // namespace
}  // namespace game::testing
