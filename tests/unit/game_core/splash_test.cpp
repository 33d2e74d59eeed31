/*
 * Runs the real boot from InstallGame through the Splash scene to whatever follows it. A player
 * without a finished tutorial goes into GamePlay, others to Menu1, and a startupFlow hook can hold
 * the handover back until it calls the function it was given. The hooks log into one list, which
 * shows what the boot set up and in which order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core_fixture.h"
#include "game/core/boot_scene.h"
#include "game/core/constant.h"
#include "game/core/database_json.h"
#include "game/core/game_setup.h"
#include "game/core/splash.h"

namespace game {
namespace {

class Boot : public testing::CoreTest {
 protected:
  Boot() {
    Manager::hooks.setMatchWeapon = [this](int p, int n) { calls.push_back("weapon" + std::to_string(p) + "=" + std::to_string(n)); };
    Manager::hooks.setMatchAiLevel = [this](int l) { calls.push_back("ai=" + std::to_string(l)); };
    Manager::hooks.refreshLoadingSkins = [this] { calls.push_back("skins"); };
  }
  // Drops what a test registered with AddBootObjects, so that it does not run in the boot of the
  // next test.
  ~Boot() override { ClearBootObjects(); }
  // Installs the game on the world and runs the boot scene for as long as it shows.
  void BootGame() {
    ASSERT_TRUE(InstallGame(world));
    world.LoadScene("Splash");
    world.Frame(0.02f);
    // About 1.22 s have passed when the splash is checked and about 1.62 s at the end, so the
    // handover has to fall between the two.
    Run(1.2f);
    ASSERT_EQ(world.activeScene(), "Splash") << "the boot screen shows for a moment";
    Run(0.4f);
  }
  std::vector<std::string> calls;
};

// The first fight is played with tried characters and a tried weapon, so none of them may end up
// owned in the saved profile.
TEST_F(Boot, FirstRunGoesStraightIntoTheTutorialFight) {
  BootGame();
  EXPECT_EQ(world.activeScene(), "GamePlay");
  Manager* m = Manager::Existing();
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(m->gameObject().name, "Manager") << "the boot scene's manager survived the load";
  EXPECT_EQ(m->CharacterOfPlayer1(), "char_captain");
  EXPECT_EQ(m->CharacterOfPlayer2(), "char_ironman");
  EXPECT_TRUE(m->isTryWeapon && m->isTryPlayer1);
  EXPECT_EQ(m->idTempWeapon, 14);
  EXPECT_EQ(m->gameMode, GameMode::QuickPlay);
  EXPECT_EQ(Manager::database->idWing1, 1);
  // Weapon and AI level must be set before the loading skins are refreshed.
  EXPECT_EQ(calls, (std::vector<std::string>{"weapon1=14", "ai=1", "skins"}));
  // The fallback of -1 tells a stored 0 from a key that was never written.
  EXPECT_EQ(prefs().GetInt("FirstRateCount", -1), 0);
  EXPECT_EQ(prefs().GetInt("FirstTime"), 1);
  // Only the default character is owned by a new player.
  auto stored = DatabaseFromJson(prefs().GetString(Constant::DATABASE));
  ASSERT_TRUE(stored);
  int owned = 0;
  // Each unlocked entry adds one. The total of 1 and the check below together prove that the
  // default character is the sole one owned.
  for (const auto& [id, item] : stored->characters) owned += item->isUnlock;
  EXPECT_EQ(owned, 1);
  EXPECT_TRUE(stored->characters.Find(m->setting.idCharacterDefault)->isUnlock);
}

// The stored profile holds just two keys. Its finished tutorial leads to the menu, and none of the
// fight's hooks may run on the way.
TEST_F(Boot, TutorialDoneOpensTheMenu) {
  prefs().SetInt("FirstTime", 1);
  prefs().SetString(Constant::DATABASE, R"({"isFirstTut":true,"idCharacter":"char_ninja"})");
  BootGame();
  EXPECT_EQ(world.activeScene(), "Menu1");
  EXPECT_TRUE(calls.empty());
  EXPECT_FALSE(prefs().HasKey("FirstRateCount"));
  EXPECT_EQ(Manager::database->idCharacter, "char_ninja");
  EXPECT_EQ(Manager::database->weapons.size(), 40u) << "a thin stored profile grows to the catalogue";
}

// The hook keeps the callback instead of calling it, so the splash stays up past its usual time
// until finish is called by hand.
TEST_F(Boot, StartupFlowDecidesWhenToHandOver) {
  std::function<void()> finish;
  int flows = 0;
  Manager::hooks.startupFlow = [&](std::function<void()> done) {
    ++flows;
    finish = std::move(done);
  };
  BootGame();
  EXPECT_EQ(world.activeScene(), "Splash") << "the boot waits for the start-up flow";
  EXPECT_EQ(flows, 1);
  ASSERT_TRUE(finish);
  finish();
  world.Frame(0.02f);
  EXPECT_EQ(world.activeScene(), "GamePlay");
  finish();  // a late second call after the boot scene is gone does nothing
  world.Frame(0.02f);
  EXPECT_EQ(flows, 1);
  // One refresh of the skins shows that the second call did not prepare the fight again.
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "skins"), 1);
}

TEST_F(Boot, ManagerIsTheSingletonAndOnlyOne) {
  BootGame();
  Manager* m = Manager::Instance();
  // Loads the boot scene a second time while the first manager is still alive. The count must stay
  // at one, and Instance must still return the same object.
  world.LoadScene("Splash");
  world.Frame(0.02f);
  EXPECT_EQ(world.FindObjectsOfType<Manager>(true).size(), 1u);
  EXPECT_EQ(Manager::Instance(), m);
}

TEST_F(Boot, SubsystemsAddTheirGlobalObjectsAfterTheManager) {
  std::vector<std::string> seen;
  AddBootObjects([&](rd::World& w) {
    seen.push_back(Manager::Existing() ? "after manager" : "before manager");
    // Has to survive the change of scene, since the test looks for it after GamePlay has replaced
    // Splash.
    w.DontDestroyOnLoad(w.CreateObject("GameManager"));
  });
  BootGame();
  EXPECT_EQ(seen, std::vector<std::string>{"after manager"});
  EXPECT_EQ(world.activeScene(), "GamePlay");
  EXPECT_NE(world.Find("GameManager", true), nullptr);
}

}  // namespace
}  // namespace game
