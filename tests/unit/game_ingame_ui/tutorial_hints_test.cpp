/*
 * Checks the string key of each tutorial step under both control schemes, then runs the HUD to see
 * the hints start, advance and hide on its clock.
 */
#include "game/ingame_ui/tutorial_hints.h"

#include "engine/ui/label.h"
#include "game/strings_sound/resource_manager.h"
#include "tests/unit/game_ingame_ui/hud_fixture.h"

namespace game::testing {
namespace {

TEST(TutorialHintKey, FollowTheChosenScheme) {
  EXPECT_STREQ(TutorialHintKey(0, true), "tut_hint_move");
  EXPECT_STREQ(TutorialHintKey(0, false), "tut_hint_move");
  EXPECT_STREQ(TutorialHintKey(1, true), "tut_hint_jump_one");
  EXPECT_STREQ(TutorialHintKey(1, false), "tut_hint_jump_two");
  EXPECT_STREQ(TutorialHintKey(2, true), "tut_hint_attack_one");
  EXPECT_STREQ(TutorialHintKey(2, false), "tut_hint_attack_two");
}

TEST_F(HudTest, TheTutorialWaitsForTheControlChoiceThenShowsEachHintInTurn) {
  // This flag turns the tutorial on and is set before the HUD opens; the test below leaves it
  // alone and expects no hints.
  Manager::database->isFirstTut = false;
  Open();
  auto* hints = Part("TutorialHint")->GetComponent<TutorialHints>();
  Run(2);  // the control choice holds the clock
  EXPECT_EQ(hints->shownHint(), -1);
  Press("SelectControl/Content/ButtonOneHand");
  Frame();
  EXPECT_EQ(hints->shownHint(), 0);
  Run(hints->secondsEach);
  EXPECT_EQ(hints->shownHint(), 1);
  EXPECT_EQ(Part("TutorialHint/Text")->GetComponent<rd::Label>()->text,
            ResourceManager::GetString("tut_hint_jump_one"));
  // From hint 1, one span finishes it and the second finishes hint 2, the last one, so the panel
  // hides.
  Run(2 * hints->secondsEach);
  EXPECT_FALSE(Shown("TutorialHint"));
}

TEST_F(HudTest, NoHintsOutsideTheTutorial) {
  Open();
  Run(1);
  EXPECT_FALSE(Shown("TutorialHint"));
}

}  // namespace
}  // namespace game::testing
