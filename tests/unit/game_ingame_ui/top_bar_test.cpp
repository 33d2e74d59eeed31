/*
 * Checks what the HUD sets up as it wakes: names, second joystick, round markers, portrait, the
 * survival layout, and the count, save and ad requests for a new match. All of this is decided
 * from the manager, the database, the stored preferences and the login, so the tests fill those in
 * first and call Open last. Some objects start in the opposite of the expected state, so that a
 * HUD which did nothing would fail.
 */
#include "tests/unit/game_ingame_ui/hud_fixture.h"

#include <unistd.h>

#include <filesystem>

#include "engine/core/game_object.h"
#include "engine/services/services.h"
#include "game/online/facebook_manager.h"
#include "tests/support/case_names.h"

namespace game::testing {
namespace {

struct NameCase {
  const char* name;
  GameMode mode;
  const char* storedName;  // null: no "fb_name" stored
  std::string name1, name2;
  // Whether the second player's sticks are active once the HUD is open.
  bool joystick2;
};

class TopBarNames : public HudTest, public ::testing::WithParamInterface<NameCase> {};

TEST_P(TopBarNames, NamesAndTheSecondStickFollowTheMode) {
  const NameCase& c = GetParam();
  manager->gameMode = c.mode;
  // Without a stored name the key is left unset, and the player is shown as YOU. Two-player mode
  // ignores the name: Lan is stored there, yet PLAYER1 is expected.
  if (c.storedName) prefs().SetString(UIGamePlayManager::kNameKey, c.storedName);
  rd::GameObject* stick2 = world.CreateObject("Sticks 2");
  // Starts as the reverse of what is expected, so the HUD has to switch it in every mode.
  stick2->SetActive(!c.joystick2);
  hud->joystick2.Reset(stick2);
  Open();
  EXPECT_EQ(hud->textNamePlayer1.live()->text, c.name1);
  EXPECT_EQ(hud->textNamePlayer2.live()->text, c.name2);
  EXPECT_EQ(stick2->activeSelf(), c.joystick2);
}

INSTANTIATE_TEST_SUITE_P(Modes, TopBarNames,
                         ::testing::Values(NameCase{"QuickPlayUnnamed", GameMode::QuickPlay, nullptr, "YOU", "ENEMY", false},
                                           NameCase{"QuickPlayNamed", GameMode::QuickPlay, "Lan", "Lan", "ENEMY", false},
                                           NameCase{"TwoPlayer", GameMode::TwoPlayer, "Lan", "PLAYER1", "PLAYER2", true},
                                           NameCase{"Story", GameMode::Story, nullptr, "YOU", "ENEMY", false}),
                         rd::test_support::CaseName());

struct MarkerCase {
  const char* name;
  // Rounds already won when the HUD wakes. One per side is the most a running match can have,
  // since a second win decides it.
  int playerBo, enemyBo;
  bool playerMarker, enemyMarker;
};

class RoundMarkers : public HudTest, public ::testing::WithParamInterface<MarkerCase> {};

TEST_P(RoundMarkers, EachSideShowsItsOneWonRound) {
  const MarkerCase& c = GetParam();
  // Set while the HUD still sleeps; the markers are checked right after its first frame.
  manager->playerBo = c.playerBo;
  manager->enemyBo = c.enemyBo;
  Open();
  EXPECT_EQ(Shown("TopBar/BoPlayer"), c.playerMarker);
  EXPECT_EQ(Shown("TopBar/BoEnemy"), c.enemyMarker);
}

INSTANTIATE_TEST_SUITE_P(Scores, RoundMarkers,
                         ::testing::Values(MarkerCase{"NoneWon", 0, 0, false, false},
                                           MarkerCase{"PlayerWonOne", 1, 0, true, false},
                                           MarkerCase{"EnemyWonOne", 0, 1, false, true},
                                           MarkerCase{"EachWonOne", 1, 1, true, true}),
                         rd::test_support::CaseName());

TEST_F(HudTest, SurvivalHidesTheTopBarAndShowsItsRoundPanel) {
  manager->gameMode = GameMode::Survival;
  rd::GameObject* panel = world.CreateObject("PopupEndRoundSurvival");
  // Hidden at first, so that seeing it active proves the HUD opened it.
  panel->SetActive(false);
  hud->popupEndRoundSurvival.Reset(panel);
  Open();
  EXPECT_FALSE(Shown("TopBar"));
  EXPECT_TRUE(panel->activeSelf());
  EXPECT_EQ(Manager::database->countPlayNoAds, 0) << "survival counts its own way";
}

TEST_F(HudTest, TheMatchIsCountedSavedAndItsAdsRequested) {
  std::vector<std::string> loads;
  // The requests go out while the HUD wakes, so the hook has to be in place before Open. It is
  // static and outlives a test, which is why the fixture clears it at both ends.
  Manager::hooks.loadFullAds = [&](const std::string& placement) { loads.push_back(placement); };
  Manager::database->countPlayNoAds = 4;
  Open();
  EXPECT_EQ(Manager::database->countPlayNoAds, 5);
  // The new count has to reach the stored profile as well as the database in memory.
  EXPECT_EQ(StoredProfile().value("countPlayNoAds", -1), 5);
  EXPECT_EQ(loads, (std::vector<std::string>{"middle_round", "back_menu"}));
}

TEST_F(HudTest, TheSecondRoundKeepsTheMatchStartTime) {
  // A recognisable value: had the HUD taken the time again, -5 would be gone. The round already
  // won marks this as a later round of the same match.
  manager->lastTimePlayBo3 = -5;
  manager->playerBo = 1;
  Open();
  EXPECT_EQ(manager->lastTimePlayBo3, -5);
}

}  // namespace
}  // namespace game::testing

namespace game::testing {
namespace {

// Quick play's player portrait: the logged-in player's picture, the one saved on this device for
// a remembered player, or the designed face.
struct PictureCase {
  const char* name;
  bool player;      // the login has a player whose picture came
  bool remembered;  // "auto_login" = 1
  bool saved;       // the saved picture shows
};

class TopBarPicture : public HudTest, public ::testing::WithParamInterface<PictureCase> {};

TEST_P(TopBarPicture, QuickPlayShowsTheSocialLoginPicture) {
  const PictureCase& c = GetParam();
  // The process id keeps test processes running side by side out of each other's folder.
  std::string dir = (std::filesystem::temp_directory_path() / ("rd_topbar_" + std::to_string(::getpid()))).string();
  std::filesystem::create_directories(dir);
  rd::Services::Of(world).SetDataDir(dir);
  // Written in all three cases, so the one that never logged in shows that a saved file alone is
  // not enough: the remembered login has to be there too.
  ASSERT_TRUE(rd::PictureStore::WritePng(rd::Picture{1, 1, {9, 9, 9, 255}}, dir + "/" + FacebookManager::kAvatarFile));
  FacebookManager* login = world.CreateObject("FacebookManager")->AddComponent<FacebookManager>();
  // Gives the login its first frame while the HUD is still asleep, before a player or the
  // auto-login setting is put in place.
  Frame();
  if (c.player) {
    FacebookUser player;
    player.avatar = "downloaded";
    login->player = player;
  }
  prefs().SetInt(FacebookManager::kAutoLoginKey, c.remembered ? 1 : 0);
  manager->gameMode = GameMode::QuickPlay;
  Open();
  std::string shown = hud->avaPlayer.live()->picture;
  // A logged-in player's picture comes first. For a remembered player the name of the loaded
  // picture is not fixed here, so the check asks whether the picture store holds it.
  if (c.player) EXPECT_EQ(shown, "downloaded");
  else if (c.saved) EXPECT_TRUE(!shown.empty() && rd::Services::Of(world).pictures().Has(shown)) << shown;
  else EXPECT_EQ(shown, "");
  std::filesystem::remove_all(dir);
}

INSTANTIATE_TEST_SUITE_P(Logins, TopBarPicture,
                         ::testing::Values(PictureCase{"LoggedIn", true, false, false},
                                           PictureCase{"Remembered", false, true, true},
                                           PictureCase{"NeverLoggedIn", false, false, false}),
                         rd::test_support::CaseName());

}  // namespace
}  // namespace game::testing
