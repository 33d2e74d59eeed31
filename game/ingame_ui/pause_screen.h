#pragma once
// The pause popup, one screen of the fight's interface: the pause button stops the game clock and
// shows the popup, resume restarts the clock and scales the popup away, home leaves for the menu,
// and the music switch stores the mute setting with the half not in force dimmed. Its scene
// objects are designer fields of the interface's component, under the names the prefab gives them.
#include "engine/core/field_reader.h"
#include "engine/core/game_object.h"
#include "engine/core/scheduler.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"

namespace game {

class UIGamePlayManager;

class PauseScreen {
 public:
  static constexpr float kHideTime = 0.25f;
  static constexpr float kDimmedAlpha = 0.3f;  // the music switch's half that is not in force

  // owner: the interface, whose clock times the hide and whose end cancels it.
  explicit PauseScreen(UIGamePlayManager& owner) : owner_(owner) {}
  PauseScreen(const PauseScreen&) = delete;
  PauseScreen& operator=(const PauseScreen&) = delete;

  static void Fields(PauseScreen& p, rd::FieldReader& f);

  rd::Handle<rd::Image> buttonMusicOn, buttonMusicOff;
  rd::Handle<rd::GameObject> popupPause, contentPopupPause;
  rd::Handle<rd::Button> buttonPause, buttonResume, buttonHome;

  // Connects the pause button and the popup's buttons.
  void WireButtons();
  void ButtonPause();
  void ButtonResume();
  void ButtonMusicOn() { SetMusicMute(false); }
  void ButtonMusicOff() { SetMusicMute(true); }
  // Dims the half of the music switch that is not in force.
  void SetupTextMusicSetting();

 private:
  bool CanPause() const;
  void HidePopup();
  void SetMusicMute(bool muted);
  void SetTimeScale(float scale);

  UIGamePlayManager& owner_;
  rd::TaskId pendingHide_ = 0;
  bool paused_ = false;
};

}  // namespace game
