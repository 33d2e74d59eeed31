/*
 * Covers how the control scheme is chosen, kept and overridden. Before the first tutorial a popup
 * stops the clock until one of its buttons stores a scheme and starts the fight. A two-player
 * match forces the one-handed scheme for its own length only, so the live value and the stored
 * profile may differ and are checked apart.
 */
#include "tests/unit/game_ingame_ui/hud_fixture.h"

namespace game::testing {
namespace {

class ControlChoice : public HudTest {
 protected:
  // Has to be cleared before Open, which decides from it whether the choice is shown.
  ControlChoice() { Manager::database->isFirstTut = false; }
};

TEST_F(ControlChoice, TheTutorialWaitsForTheChoice) {
  Open();
  EXPECT_TRUE(Shown("SelectControl"));
  EXPECT_EQ(timeScale(), 0);
}

TEST_F(ControlChoice, EachButtonStoresItsSchemeAndStartsTheFight) {
  struct Case {
    const char* button;
    ControlVersion scheme;
  };
  const Case cases[] = {
      {"SelectControl/Content/ButtonOneHand", ControlVersion::OneHand},
      {"SelectControl/Content/ButtonTwoHand", ControlVersion::TwoHand},
  };
  Open();
  // Both cases share one HUD. A press hides the popup and restarts the clock, so each round puts
  // both back, and it sets the other scheme first so that the button has to change it.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    Part("SelectControl")->SetActive(true);
    world.time().timeScale = 0;
    GameParameter::controlVersion = c.scheme == ControlVersion::OneHand ? ControlVersion::TwoHand : ControlVersion::OneHand;
    Press(c.button);
    EXPECT_EQ(GameParameter::controlVersion, c.scheme);
    EXPECT_EQ(StoredProfile().value("control", -1), static_cast<int>(c.scheme)) << "kept by the next run";
    EXPECT_FALSE(Shown("SelectControl"));
    EXPECT_EQ(timeScale(), 1);
  }
}

TEST_F(ControlChoice, TheBackKeyCannotPauseOrResumeWhileTheChoiceShows) {
  Open();
  // Two presses, because a key that worked would pause and then resume, leaving the clock running
  // at 1 behind the choice.
  PressKey("Escape");
  PressKey("Escape");
  EXPECT_EQ(timeScale(), 0);
  EXPECT_FALSE(Shown("PopupPause"));
  EXPECT_TRUE(Shown("SelectControl"));
}

TEST_F(HudTest, TwoPlayersPlayOneHandedAndTheMenuIsToldToSwitchBack) {
  struct Case {
    ControlVersion before;
    bool flagged;
  };
  for (Case c : {Case{ControlVersion::TwoHand, true}, Case{ControlVersion::OneHand, false}}) {
    SCOPED_TRACE(static_cast<int>(c.before));
    GameParameter::controlVersion = c.before;
    // Cleared for each case, or the flag raised by the two-handed one would still stand in the
    // one-handed one, where there is nothing to switch back.
    GameParameter::epControl2Player = false;
    manager->gameMode = GameMode::TwoPlayer;
    hud->OnEnable();
    EXPECT_EQ(GameParameter::controlVersion, ControlVersion::OneHand);
    EXPECT_EQ(GameParameter::epControl2Player, c.flagged);
  }
}

}  // namespace
}  // namespace game::testing

namespace game::testing {
namespace {

TEST_F(HudTest, TheTwoPlayerOverrideIsNeverStored) {
  manager->gameMode = GameMode::TwoPlayer;
  Open();
  ASSERT_EQ(GameParameter::controlVersion, ControlVersion::OneHand);
  EXPECT_EQ(StoredProfile().value("control", -1), static_cast<int>(ControlVersion::TwoHand));
  // Read again after the profile, so that keeping the player's own scheme in the store cannot have
  // put it back in play.
  EXPECT_EQ(GameParameter::controlVersion, ControlVersion::OneHand) << "the match still plays one-handed";
}

}  // namespace
}  // namespace game::testing
