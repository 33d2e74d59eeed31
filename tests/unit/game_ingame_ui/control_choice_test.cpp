#include "tests/unit/game_ingame_ui/hud_fixture.h"

namespace game::testing {
namespace {

class ControlChoice : public HudTest {
 protected:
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
    ControllVersion scheme;
  };
  const Case cases[] = {
      {"SelectControl/Content/ButtonOneHand", ControllVersion::OneHand},
      {"SelectControl/Content/ButtonTwoHand", ControllVersion::TwoHand},
  };
  Open();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    Part("SelectControl")->SetActive(true);
    world.time().timeScale = 0;
    GameParameter::controllVersion = c.scheme == ControllVersion::OneHand ? ControllVersion::TwoHand : ControllVersion::OneHand;
    Press(c.button);
    EXPECT_EQ(GameParameter::controllVersion, c.scheme);
    EXPECT_EQ(StoredProfile().value("control", -1), static_cast<int>(c.scheme)) << "kept by the next run";
    EXPECT_FALSE(Shown("SelectControl"));
    EXPECT_EQ(timeScale(), 1);
  }
}

TEST_F(ControlChoice, TheBackKeyCannotPauseOrResumeWhileTheChoiceShows) {
  Open();
  PressKey("Escape");
  PressKey("Escape");
  EXPECT_EQ(timeScale(), 0);
  EXPECT_FALSE(Shown("PopupPause"));
  EXPECT_TRUE(Shown("SelectControl"));
}

TEST_F(HudTest, TwoPlayersPlayOneHandedAndTheMenuIsToldToSwitchBack) {
  struct Case {
    ControllVersion before;
    bool flagged;
  };
  for (Case c : {Case{ControllVersion::TwoHand, true}, Case{ControllVersion::OneHand, false}}) {
    SCOPED_TRACE(static_cast<int>(c.before));
    GameParameter::controllVersion = c.before;
    GameParameter::epControll2Player = false;
    manager->gameMode = GameMode::TwoPlayer;
    hud->OnEnable();
    EXPECT_EQ(GameParameter::controllVersion, ControllVersion::OneHand);
    EXPECT_EQ(GameParameter::epControll2Player, c.flagged);
  }
}

}  // namespace
}  // namespace game::testing

namespace game::testing {
namespace {

TEST_F(HudTest, TheTwoPlayerOverrideIsNeverStored) {
  manager->gameMode = GameMode::TwoPlayer;
  Open();
  ASSERT_EQ(GameParameter::controllVersion, ControllVersion::OneHand);
  EXPECT_EQ(StoredProfile().value("control", -1), static_cast<int>(ControllVersion::TwoHand));
  EXPECT_EQ(GameParameter::controllVersion, ControllVersion::OneHand) << "the match still plays one-handed";
}

}  // namespace
}  // namespace game::testing
