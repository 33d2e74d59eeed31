/*
 * Checks what the online service is sent and how its answers are read, using an HTTP client that
 * records requests and is answered by hand. The fixture puts that client and a service address
 * into the world's services and reads the tracked counts, then tests send through ServicesManager.
 * A request is answered by its index in the order sent, and the tests run services().BeginFrame()
 * before they look for the effect. The plain TEST cases hand bodies or codes straight to the
 * readers and need no world.
 */
#include <gtest/gtest.h>

#include "engine/render/sprite_atlas.h"
#include "engine/services/recording_http_client.h"
#include "engine/services/services.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/online/data_tracking_store.h"
#include "game/online/facebook_manager.h"
#include "game/online/online_records.h"
#include "game/online/service_requests.h"
#include "game/online/services_manager.h"
#include "tests/unit/game_core/core_fixture.h"

namespace game::testing {
namespace {

constexpr const char* kUrl = "http://127.0.0.1:8080/";

class ServiceProtocol : public CoreTest {
 protected:
  ServiceProtocol() {
    // The raw pointer is taken before the move because the services own the client afterwards;
    // http only borrows it and is usable for as long as they keep it.
    auto client = std::make_unique<rd::RecordingHttpClient>();
    http = client.get();
    services().SetHttp(std::move(client));
    services().SetWebServiceUrl(kUrl);
    setting = SmallSetting();
    DataTrackingStore::ReadDataTracking(prefs(), setting);
  }
  ServicesManager& manager() { return *ServicesManager::Instance(); }
  // Comparing the whole list checks the number and order of the requests along with their text, so
  // an extra post fails a test too.
  std::vector<std::string> Bodies() const {
    std::vector<std::string> out;
    for (const auto& r : http->requests()) out.push_back(r.body);
    return out;
  }

  rd::RecordingHttpClient* http = nullptr;
  Setting setting;
};

TEST_F(ServiceProtocol, RequestBodiesCarryTheirFieldsInOrder) {
  struct Case {
    const char* name;
    bool storedId;
    std::function<void(ServicesManager&)> send;
    const char* body;  // "" when nothing may be sent
  };
  // Values are percent-encoded as UTF-8 bytes: the stored id "u&1" goes out as u%261, so its
  // ampersand cannot split the field, and "Zoë = me" as Zo%C3%AB%20%3D%20me. Without a stored id
  // the ranking is still asked for, just without userID, while the score and online posts are held
  // back.
  const Case cases[] = {
      {"opponent", false, [](ServicesManager& s) { s.GetRandomOpponent(); }, "action=get_opponent"},
      {"country", false, [](ServicesManager& s) { s.LoadCountryCode(); }, "action=get_countrycode"},
      {"ranking, no id", false, [](ServicesManager& s) { s.GetListHighScore(50, nullptr); },
       "action=get_online_new&count=50"},
      {"ranking, id", true, [](ServicesManager& s) { s.GetListHighScore(15, nullptr); },
       "action=get_online_new&count=15&userID=u%261"},
      {"score", true, [](ServicesManager& s) { s.PostPlayerScore(12); },
       "action=post_score&userID=u%261&name=Zo%C3%AB%20%3D%20me&authen_type=fb&score=12"},
      {"score, gate shut", false, [](ServicesManager& s) { s.PostPlayerScore(12); }, ""},
      {"online", true, [](ServicesManager& s) { s.PostScoreOnlineMode("char_c", 3); },
       "action=post_online_mode&userID=u%261&total=0&totalwin=0&top_weapon=3&top_character=char_c"},
      {"online, gate shut", false, [](ServicesManager& s) { s.PostScoreOnlineMode("char_c", 3); }, ""},
      {"survival", true, [](ServicesManager& s) { s.PostSurvivalMode("char_a", 0); },
       "action=post_survival_mode&userID=u%261&maxRound=0&totalSurvival=0&top_weapon=0&top_character=char_a"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    http->Clear();
    // Wiping the preferences keeps an id stored by one case from opening the gate for the next,
    // and leaves the posted totals at zero.
    prefs().DeleteAll();
    if (c.storedId) {
      prefs().SetString("fb_userID", "u&1");
      prefs().SetString("fb_name", "Zoë = me");
    }
    c.send(manager());
    if (*c.body) EXPECT_EQ(Bodies(), std::vector<std::string>{c.body});
    else EXPECT_TRUE(http->requests().empty());
    for (const auto& r : http->requests()) EXPECT_EQ(r.url, kUrl);
  }
}

TEST_F(ServiceProtocol, ALoggedInPlayerWithoutAStoredIdPostsWithAnEmptyId) {
  // A player on the FacebookManager is enough to let the score through with no fb_userID stored.
  // The userID and name keys then stay in the body with empty values instead of being left out.
  world.CreateObject("FacebookManager")->AddComponent<FacebookManager>()->player = FacebookUser{};
  manager().PostPlayerScore(3);
  EXPECT_EQ(Bodies(), std::vector<std::string>{"action=post_score&userID=&name=&authen_type=fb&score=3"});
}

TEST_F(ServiceProtocol, AFinishedMatchPostsTheCountsAsTheyNowStand) {
  prefs().SetString("fb_userID", "7");
  // A win and then a loss take total from 1 to 2 while totalwin stays 1. The survival save passes
  // char_c, yet its post names char_b and weapon 2, because those were saved twice and char_c
  // once.
  DataTrackingStore::SaveDataTrackingOnline(prefs(), setting, "char_b", 2, true);
  DataTrackingStore::SaveDataTrackingOnline(prefs(), setting, "char_b", 2, false);
  DataTrackingStore::SaveDataTrackingSurvival(prefs(), setting, "char_c", 1, 6);
  EXPECT_EQ(Bodies(), (std::vector<std::string>{
                          "action=post_online_mode&userID=7&total=1&totalwin=1&top_weapon=2&top_character=char_b",
                          "action=post_online_mode&userID=7&total=2&totalwin=1&top_weapon=2&top_character=char_b",
                          "action=post_survival_mode&userID=7&maxRound=6&totalSurvival=1&top_weapon=2&top_character=char_b",
                      }));
}

TEST_F(ServiceProtocol, WithoutAServiceAddressNothingIsSent) {
  ServicesManager& s = manager();
  // The id is stored so that the score's own gate is open; the empty address is then the one thing
  // that can hold the requests back.
  s.urlServices.clear();
  prefs().SetString("fb_userID", "7");
  s.GetRandomOpponent();
  s.PostPlayerScore(1);
  EXPECT_TRUE(http->requests().empty());
}

TEST(ServiceAnswers, OpponentKeysByNameWithDefaultsForWrongTypes) {
  struct Case {
    const char* body;
    bool read;
    const char* name;
    const char* country;
  };
  // A body has to be a JSON object to be read at all. Inside one, a missing key or a value of the
  // wrong type leaves that field empty, so {"name":7,"country":["fr"]} is an opponent with two
  // empty strings, and unknown keys are ignored.
  const Case cases[] = {
      {R"({"name":"Ana","country":"br","picture":"http://x/a.png","extra":1})", true, "Ana", "br"},
      {R"({"name":"Ana"})", true, "Ana", ""},
      {R"({"name":7,"country":["fr"]})", true, "", ""},
      {R"({})", true, "", ""},
      {R"(["name","Ana"])", false, "", ""},
      {R"("Ana")", false, "", ""},
      {"<html>502 Bad Gateway</html>", false, "", ""},
      {"", false, "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.body);
    auto o = OpponentUserFromJson(c.body);
    ASSERT_EQ(o.has_value(), c.read);
    if (!o) continue;
    EXPECT_EQ(o->name, c.name);
    EXPECT_EQ(o->country, c.country);
  }
}

TEST(ServiceAnswers, RankingListsAreCappedAndBadEntriesSkipped) {
  // With a cap of 2 the bare 3 is skipped without using up a place, so the list is A and B, and C
  // falls off the end. An object where the survival list belongs gives an empty list and does not
  // spoil the rest of the answer.
  auto r = DataRankingFromJson(R"({
    "user": {"userName":"Me","positionOnline":4,"onlineWinrate":"50","score":1.5,"maxRound":9999999999},
    "online": [{"userName":"A","position":1}, 3, {"userName":"B"}, {"userName":"C"}],
    "survival": {"userName":"not a list"}})",
                               2);
  ASSERT_TRUE(r);
  EXPECT_EQ(r->user.userName, "Me");
  EXPECT_EQ(r->user.positionOnline, 4);
  EXPECT_EQ(r->user.onlineWinrate, 0);  // a string where a number belongs
  EXPECT_EQ(r->user.score, 0);          // not a whole number
  EXPECT_EQ(r->user.maxRound, 0);       // beyond int
  ASSERT_EQ(r->online.size(), 2u);
  EXPECT_EQ(r->online[0].position, 1);
  EXPECT_EQ(r->online[1].userName, "B");
  EXPECT_TRUE(r->survival.empty());
  EXPECT_FALSE(DataRankingFromJson("[]", 50));
  EXPECT_FALSE(DataRankingFromJson("null", 50));
}

TEST(ServiceAnswers, CountryCodeIsTwoAsciiLetters) {
  struct Case {
    const char* body;
    const char* code;  // "" when refused
  };
  // Space around the code is trimmed and the letters are raised, so " fr\r\n" gives FR. The "é"
  // case is two bytes long in UTF-8, which shows that a length check alone is not enough.
  const Case cases[] = {{"VN", "VN"}, {" fr\r\n", "FR"}, {"USA", ""}, {"F", ""}, {"F1", ""}, {"", ""},
                        {"<html><body>Not found</body></html>", ""}, {"é", ""}, {"v n", ""}};
  for (const Case& c : cases) {
    auto code = CountryCodeFromAnswer(c.body);
    EXPECT_EQ(code.value_or(""), c.code) << c.body;
  }
}

TEST_F(ServiceProtocol, TheCountryCodeIsStoredOnlyWhenItIsOne) {
  ServicesManager& s = manager();
  s.LoadCountryCode();
  s.LoadCountryCode();
  http->AnswerOk(0, " de\n");
  // The body "XX" would pass as a code, so it is the 500 status that must keep it out of the
  // preferences. The later page comes with a good status and is refused for its text.
  http->Answer(1, {500, "XX", ""});
  services().BeginFrame();
  EXPECT_EQ(prefs().GetString("country_code"), "DE");
  s.LoadCountryCode();
  http->AnswerOk(2, "<html>oops</html>");
  services().BeginFrame();
  EXPECT_EQ(prefs().GetString("country_code"), "DE");
}

TEST_F(ServiceProtocol, AnswersInReverseOrderEachReachTheirOwnRequest) {
  ServicesManager& s = manager();
  int rankingsSeen = 0;
  std::string rankedName;
  s.GetListHighScore(1, [&](const DataRanking& r) {
    ++rankingsSeen;
    rankedName = r.online.empty() ? "" : r.online[0].userName;
  });
  s.GetRandomOpponent();
  // Request 0 is the ranking and request 1 the opponent. Answering 1 first would mix the two up if
  // answers were matched by arrival.
  http->AnswerOk(1, R"({"name":"Ana","country":"BR"})");
  http->AnswerOk(0, R"({"online":[{"userName":"Top"},{"userName":"Second"}]})");
  services().BeginFrame();
  EXPECT_EQ(s.opponent.name, "Ana");
  EXPECT_EQ(rankingsSeen, 1);
  EXPECT_EQ(rankedName, "Top");
}

TEST_F(ServiceProtocol, AFailedOrUnreadableFetchKeepsThePreviousOpponent) {
  ServicesManager& s = manager();
  s.GetRandomOpponent();
  http->AnswerOk(0, R"({"name":"Ana","country":"BR"})");
  services().BeginFrame();
  int callbacks = 0;
  s.GetListHighScore(5, [&](const DataRanking&) { ++callbacks; });
  // The failures are no status at all, an error status and a good status with an unusable body.
  // The 404 carries "{}", which reads as an opponent with an empty name, so Ana survives only if
  // the status is checked before the body.
  for (rd::HttpResponse failure : {rd::HttpResponse{0, "", "connection timed out"}, rd::HttpResponse{404, "{}", ""},
                                   rd::HttpResponse{200, "[1,2]", ""}}) {
    s.GetRandomOpponent();
    http->Answer(http->requests().size() - 1, failure);
    services().BeginFrame();
    EXPECT_EQ(s.opponent.name, "Ana") << failure.Describe();
  }
  // Request 1 is the ranking, left open while the opponent fetches around it failed. Its callback
  // is not run on failure, so a caller cannot count on being called back.
  http->Fail(1, "refused");
  services().BeginFrame();
  EXPECT_EQ(callbacks, 0);
}

TEST_F(ServiceProtocol, TheOpponentIsShownWithItsFlagAndPictureOnceThatComes) {
  ServicesManager& s = manager();
  rd::GameObject* ui = world.CreateObject("Opponent");
  rd::Label* name = ui->AddComponent<rd::Label>();
  rd::Image* flag = world.CreateObject("Flag")->AddComponent<rd::Image>();
  rd::Image* ava = world.CreateObject("Ava")->AddComponent<rd::Image>();
  s.name.Reset(name);
  s.flag.Reset(flag);
  s.ava.Reset(ava);
  s.GetRandomOpponent();
  http->AnswerOk(0, R"({"name":"Ana","country":"ZZ","picture":"http://127.0.0.1/avatar/1.png"})");
  services().BeginFrame();
  EXPECT_EQ(name->text, "Ana");
  EXPECT_EQ(flag->sprite, ServicesManager::kUnknownFlag);  // no sprite for that code
  // The opponent's answer itself sets off the second request: a GET for the picture, with a size
  // limit of its own. Until that is answered the image stays empty.
  ASSERT_EQ(http->requests().size(), 2u);
  EXPECT_FALSE(http->requests()[1].post);
  EXPECT_EQ(http->requests()[1].maxBytes, rd::HttpLimits::kPictureBytes);
  EXPECT_TRUE(ava->picture.empty());
  http->AnswerOk(1, "not a picture");
  services().BeginFrame();
  EXPECT_TRUE(ava->picture.empty()) << "a file that does not decode is ignored";
}

TEST(Flags, ACodeNamesItsSpriteInAnyCaseAndStrangersGetTheNeutralFlag) {
  rd::Sprite flag;
  flag.name = "flag_br";
  // The atlas is shared by the whole process and nothing here takes flag_br out again, so a test
  // that wants the neutral flag should use a code such as ZZ.
  rd::SpriteAtlas::Global().Add(flag);
  struct Case {
    const char* code;
    const char* sprite;
  };
  const Case cases[] = {{"BR", "flag_br"}, {"br", "flag_br"}, {"ZZ", ServicesManager::kUnknownFlag},
                        {"", ServicesManager::kUnknownFlag}, {"<html>", ServicesManager::kUnknownFlag}};
  for (const Case& c : cases) EXPECT_EQ(ServicesManager::FlagSprite(c.code), c.sprite) << c.code;
}

TEST_F(ServiceProtocol, PicturesOnlyComeOverHttpOrHttps) {
  ServicesManager& s = manager();
  bool called = false;
  // The scheme is checked before a request is made, and a refused or empty address does not run
  // the callback either.
  for (const char* url : {"file:///etc/passwd", "ftp://x/a.png", "javascript:alert(1)", ""})
    s.LoadImgEnumerator(url, [&](const std::string&) { called = true; });
  EXPECT_TRUE(http->requests().empty());
  EXPECT_FALSE(called);
}

}  // namespace
}  // namespace game::testing
