/*
 * Checks the pause popup of the fight's HUD: opening it stops the world's clock, and resuming,
 * going home or pressing the back key again starts it. The closing animation needs a running
 * clock, so for a short time the fight runs while the popup is still leaving, and several checks
 * fall into that gap. The music switch inside the popup is tested against the stored setting.
 */
#include "tests/unit/game_ingame_ui/hud_fixture.h"

namespace game::testing {
namespace {

using P = CurrentPopup;

TEST_F(HudTest, PauseStopsTheClockAndResumeRestartsItBeforeThePopupLeaves) {
  Open();
  Press("ButtonPause");
  // Read before any frame has run: the press itself stops the clock.
  EXPECT_EQ(timeScale(), 0);
  EXPECT_TRUE(Shown("PopupPause/Content"));
  EXPECT_EQ(BackKeyManager::Instance()->currentPopup(), P::IngamePause);
  EXPECT_EQ(manager->gameState, GameState::CountDown) << "pausing leaves the match state alone";

  Run(1);  // a stopped clock holds the popup open
  EXPECT_TRUE(Shown("PopupPause"));

  Press("PopupPause/Content/ButtonResume");
  // The clock has to run again first, since the shrinking content would otherwise never finish and
  // the popup would stay.
  EXPECT_EQ(timeScale(), 1);
  EXPECT_EQ(BackKeyManager::Instance()->currentPopup(), P::Ingame);
  Run(0.2f);
  EXPECT_TRUE(Shown("PopupPause")) << "the backdrop stays while the content shrinks";
  Run(0.1f);
  EXPECT_FALSE(Shown("PopupPause"));
}

TEST_F(HudTest, NoNewPauseWhileTheResumeIsClosingThePopup) {
  Open();
  Press("ButtonPause");
  Press("PopupPause/Content/ButtonResume");
  Run(0.1f);
  // Falls 0.1 s into a close that takes up to 0.3 s; the press must not stop the clock again.
  Press("ButtonPause");
  EXPECT_EQ(timeScale(), 1);
  Run(0.2f);
  EXPECT_FALSE(Shown("PopupPause"));

  Press("ButtonPause");  // once closed, pausing works again, at full size
  EXPECT_EQ(timeScale(), 0);
  EXPECT_TRUE(Shown("PopupPause/Content"));
  // The last close shrank the content, so opening has to restore its scale at once, without help
  // from the stopped clock.
  EXPECT_EQ(Part("PopupPause/Content")->transform.localScale().x, 1);
}

TEST_F(HudTest, TheBackKeyPausesAndResumes) {
  Open();
  PressKey("Escape");
  EXPECT_EQ(timeScale(), 0);
  EXPECT_TRUE(Shown("PopupPause"));
  // PressKey sends both the press and the release, so this counts as a new press. It also shows
  // that keys are read while the clock stands still.
  PressKey("Escape");
  EXPECT_EQ(timeScale(), 1);
  Run(0.3f);
  EXPECT_FALSE(Shown("PopupPause"));
}

TEST_F(HudTest, NoPauseOnceTheRoundIsDecided) {
  Open();
  manager->gameState = GameState::EndGame;
  Press("ButtonPause");
  EXPECT_EQ(timeScale(), 1);
  EXPECT_FALSE(Shown("PopupPause"));
}

TEST_F(HudTest, HomeFromThePauseRestartsTheClock) {
  Open();
  Press("ButtonPause");
  Press("PopupPause/Content/ButtonHome");
  // The clock belongs to the world and not to the popup, so leaving this way has to restart it as
  // well.
  EXPECT_EQ(timeScale(), 1);
  EXPECT_TRUE(BackKeyManager::Instance()->isClickButtonEndGame);
  EXPECT_EQ(BackKeyManager::Instance()->currentPopup(), P::Menu);
}

TEST_F(HudTest, TheMusicSwitchStoresTheSettingAndDimsTheOtherHalf) {
  struct Case {
    const char* button;
    int stored;
    float onAlpha, offAlpha;
  };
  // Off comes first so that both presses change the setting; 1 is stored for muted, and the half
  // not in use drops to 0.3.
  const Case cases[] = {
      {"PopupPause/Content/Music/ButtonMusicOff", 1, 0.3f, 1},
      {"PopupPause/Content/Music/ButtonMusicOn", 0, 1, 0.3f},
  };
  Open();
  Press("ButtonPause");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    Press(c.button);
    EXPECT_EQ(prefs().GetInt(GameParameter::MusicMute, -1), c.stored);
    EXPECT_FLOAT_EQ(hud->pause.buttonMusicOn.live()->color.a, c.onAlpha);
    EXPECT_FLOAT_EQ(hud->pause.buttonMusicOff.live()->color.a, c.offAlpha);
  }
}

TEST_F(HudTest, AStoredMuteIsShownAtStart) {
  // Stored before Open, because the switch takes its look from the setting when the HUD wakes.
  prefs().SetInt(GameParameter::MusicMute, 1);
  Open();
  EXPECT_FLOAT_EQ(hud->pause.buttonMusicOn.live()->color.a, 0.3f);
  EXPECT_FLOAT_EQ(hud->pause.buttonMusicOff.live()->color.a, 1);
}

}  // namespace
}  // namespace game::testing
