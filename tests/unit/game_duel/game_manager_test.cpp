/*
 * Drives the match configuration through its menu handlers and checks the settings they leave
 * behind. The fixture starts in an empty menu scene with one manager, and a play handler starts a
 * countdown in fixed steps that ends in the fight scene. StepsUntilFight measures that delay,
 * while the parameterised cases check how the numbered choices wrap. The remaining tests cover
 * survival's forced settings and the rule that one manager lives on across scenes.
 */
#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "game/duel/game_manager.h"
#include "tests/support/case_names.h"

namespace game {
namespace {

class MatchConfig : public ::testing::Test {
 protected:
  void SetUp() override {
    // Empty builders are enough, since the tests look only at the active scene's name and at the
    // manager.
    for (const char* scene : {"Menu1", "GamePlay"}) world.RegisterScene(scene, [](rd::World&) {});
    world.LoadScene("Menu1");
    world.Frame(0.02f);
    manager = world.CreateObject("GameManager")->AddComponent<GameManager>();
    world.Frame(0.02f);
  }
  // Steps until the fight scene is active; -1 if it never comes within the limit.
  int StepsUntilFight(int limit = 100) {
    for (int i = 1; i <= limit; ++i) {
      world.FixedStep();
      // A zero-length frame after each fixed step gives the scene change a chance to happen
      // without adding time to the countdown.
      world.Frame(0);
      if (world.activeScene() == "GamePlay") return i;
    }
    return -1;
  }

  rd::World world;
  GameManager* manager = nullptr;
};

TEST_F(MatchConfig, TwoPlayerLoadsTheFight39StepsLaterAndASecondTapDoesNotRestartTheTimer) {
  manager->OnMultiplayClick();
  EXPECT_FALSE(manager->OnePlayer);
  EXPECT_EQ(manager->player2Label, "Player 2");
  for (int i = 0; i < 10; ++i) world.FixedStep();
  manager->OnSinglePlayClick();
  EXPECT_TRUE(manager->OnePlayer);
  // Ten steps after the first tap the timer stands at 30. The second tap switches the mode but
  // leaves the timer alone, so the fight comes 29 steps later, 39 in total.
  EXPECT_EQ(manager->TransitionTimerFight, 30);
  EXPECT_EQ(StepsUntilFight(), 29);
}

TEST_F(MatchConfig, EnteringAFightResetsTheRoundCounters) {
  manager->roundsPlayed = 2;
  manager->LeftVictory = 1;
  manager->RightVictory = 1;
  manager->OnSinglePlayClick();
  // The counters are filled before the click, and the full 39-step wait confirms that the fight
  // was really entered before they are read.
  EXPECT_EQ(StepsUntilFight(), 39);
  EXPECT_EQ(manager->roundsPlayed + manager->LeftVictory + manager->RightVictory, 0);
}

TEST_F(MatchConfig, ArenaTwentyTwoTurnsHealthBarsOn) {
  manager->HealthBar = false;
  manager->map = 22;
  manager->OnSinglePlayClick();
  EXPECT_TRUE(manager->HealthBar);
}

TEST_F(MatchConfig, SurvivalForcesHealthBarsAndKeepsTheLabel) {
  manager->HealthBar = false;
  manager->RandomSameWeapon = true;
  manager->player2Label = "AI Lv4";
  manager->OnSurvivalClick();
  EXPECT_TRUE(manager->Survival && manager->OnePlayer && manager->HealthBar);
  EXPECT_FALSE(manager->RandomSameWeapon);
  // The label set beforehand has to survive, unlike in the two-player handler, which replaces it
  // with its own.
  EXPECT_EQ(manager->player2Label, "AI Lv4");
}

struct WrapCase {
  const char* name;
  const char* button;
  // A pointer to member lets one test body set and read whichever setting the button changes.
  int GameManager::*field;
  int start;
  int expected;
};

class MenuButtonWrap : public MatchConfig, public ::testing::WithParamInterface<WrapCase> {};

TEST_P(MenuButtonWrap, StepsWrapAtBothEnds) {
  const WrapCase& c = GetParam();
  manager->*c.field = c.start;
  manager->OnMenuObjectTouched(c.button, "Untagged");
  EXPECT_EQ(manager->*c.field, c.expected);
}

// The cases fix the inclusive ranges: maps 0 to 31, weapons 0 to 30, accessories 0 to 29 and skins
// 0 to 14. The step from 7 to 8 guards against a handler that always jumps to an end.
INSTANTIATE_TEST_SUITE_P(
    Buttons, MenuButtonWrap,
    ::testing::Values(WrapCase{"MapUpPastTheLast", "map+", &GameManager::map, 31, 0},
                      WrapCase{"MapDownPastTheFirst", "map-", &GameManager::map, 0, 31},
                      WrapCase{"MapUpInTheMiddle", "map+", &GameManager::map, 7, 8},
                      WrapCase{"BlueWeaponUpPastTheLast", "WeaponBlue+", &GameManager::weaponB, 30, 0},
                      WrapCase{"RedWeaponDownPastTheFirst", "WeaponRed-", &GameManager::weaponR, 0, 30},
                      WrapCase{"BlueAccessoryDownPastTheFirst", "accessB-", &GameManager::AccessoryB, 0, 29},
                      WrapCase{"RedSkinUpPastTheLast", "skinY+", &GameManager::player2Skin, 14, 0}),
    rd::test_support::CaseName());

TEST_F(MatchConfig, MapButtonsDoNothingInSurvival) {
  manager->Survival = true;
  manager->map = 5;
  manager->OnMenuObjectTouched("map+", "Untagged");
  EXPECT_EQ(manager->map, 5);
}

TEST_F(MatchConfig, ColourButtonsTakeTheColourFromTheTable) {
  manager->player1Skin = 5;
  manager->OnMenuObjectTouched("skinB+", "Untagged");
  EXPECT_EQ(manager->player1Skin, 6);
  // Entry 6 of the table is opaque black, so the index and the colour must change together.
  EXPECT_EQ(manager->skinColor, (rd::Color{0, 0, 0, 1}));
}

// The flag picks the side, true for weaponB and false for weaponR. Choosing 12 twice gives 12,
// then 0.
TEST_F(MatchConfig, ChoosingTheSameWeaponAgainClearsIt) {
  manager->OnChangeWeapon(12, true);
  EXPECT_EQ(manager->weaponB, 12);
  manager->OnChangeWeapon(12, true);
  EXPECT_EQ(manager->weaponB, 0);
  manager->OnChangeWeapon(3, false);
  EXPECT_EQ(manager->weaponR, 3);
}

TEST_F(MatchConfig, ASecondManagerRemovesItselfAndLeavesTheFirstUntouched) {
  // A recognisable value, so a duplicate that reset the first manager's settings would be noticed.
  manager->weaponB = 17;
  rd::GameObject* copy = world.CreateObject("GameManager");
  copy->AddComponent<GameManager>();
  world.Frame(0.02f);
  EXPECT_EQ(GameManager::Existing(), manager);
  EXPECT_EQ(manager->weaponB, 17);
  int live = 0;
  // Objects already being destroyed are left out, because the duplicate may still be in the list
  // at this point.
  for (auto& o : world.objects()) live += o->name == "GameManager" && !o->destroying();
  EXPECT_EQ(live, 1);
}

TEST_F(MatchConfig, TheManagerSurvivesTheSceneChange) {
  manager->OnSinglePlayClick();
  // A fight that never loads returns -1 and stops the test here, since the survival check would
  // then prove nothing.
  ASSERT_GT(StepsUntilFight(), 0);
  world.Frame(0.02f);
  // Comparing pointers demands the very same manager, not a new one built for the fight.
  EXPECT_EQ(GameManager::Existing(), manager);
}

TEST_F(MatchConfig, DifficultyCyclesOneToNine) {
  manager->AiLevel = 9;
  manager->OnDifficultyClick();
  // Level 9 wraps to 1, not 0, and the opponent's label has to follow the new level.
  EXPECT_EQ(manager->AiLevel, 1);
  EXPECT_EQ(manager->player2Label, "AI Lv1");
}

}  // namespace
}  // namespace game
