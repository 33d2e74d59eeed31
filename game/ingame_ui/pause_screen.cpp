#include "game/ingame_ui/pause_screen.h"

#include "engine/core/world.h"
#include "engine/services/services.h"
#include "game/core/game_parameter.h"
#include "game/core/manager.h"
#include "game/ingame_ui/hud_helpers.h"
#include "game/ingame_ui/ui_game_play_manager.h"
#include "game/menus/animation_popup.h"
#include "game/menus/backkey_manager.h"
#include "game/strings_sound/sound_manager.h"

namespace game {

namespace {

void SetAlpha(const rd::Handle<rd::Image>& image, float alpha) {
  if (rd::Image* i = image.live()) i->color = {1, 1, 1, alpha};
}

}  // namespace

void PauseScreen::Fields(PauseScreen& p, rd::FieldReader& f) {
  f.Ref("buttonMusicOn", &p.buttonMusicOn)
      .Ref("buttonMusicOff", &p.buttonMusicOff)
      .Ref("poupPause", &p.popupPause)
      .Ref("contentPopupPause", &p.contentPopupPause)
      .Ref("buttonPause", &p.buttonPause)
      .Ref("buttonResume", &p.buttonResume)
      .Ref("buttonHome", &p.buttonHome);
}

void PauseScreen::WireButtons() {
  hud::OnClick(buttonPause.live(), &owner_, [this] { ButtonPause(); });
  hud::OnClick(buttonResume.live(), &owner_, [this] { ButtonResume(); });
  hud::OnClick(buttonHome.live(), &owner_, [this] { owner_.ButtonHome(); });
  if (rd::Image* on = buttonMusicOn.live()) hud::OnClick(on->gameObject().GetComponent<rd::Button>(), &owner_, [this] { ButtonMusicOn(); });
  if (rd::Image* off = buttonMusicOff.live()) hud::OnClick(off->gameObject().GetComponent<rd::Button>(), &owner_, [this] { ButtonMusicOff(); });
}

// Refused once the round is decided (the end screens own the clock then), while the control
// choice holds the fight (a resume would restart its clock), and while a resume is still closing
// the popup: its hide animation would otherwise switch off the content of the new pause.
bool PauseScreen::CanPause() const {
  if (pendingHide_) return false;
  if (Manager* m = Manager::Existing(); m && m->gameState == GameState::EndGame) return false;
  rd::GameObject* choice = owner_.selectControl.live();
  return !(choice && choice->activeInHierarchy());
}

void PauseScreen::ButtonPause() {
  if (!CanPause()) return;
  hud::Click();
  if (rd::GameObject* root = popupPause.live()) root->SetActive(true);
  if (rd::GameObject* content = contentPopupPause.live()) {
    content->SetActive(true);
    content->transform.SetLocalScale({1, 1});
  }
  paused_ = true;
  SetTimeScale(0);
  BackKeyManager::Instance()->ChangeCurrentPopup(CurrentPopup::IngamePause);
}

// Only a shown pause popup can be resumed: a back press after a refused pause must not restart a
// clock the control choice stopped.
void PauseScreen::ButtonResume() {
  if (!paused_) return;
  paused_ = false;
  SetTimeScale(1);
  if (rd::GameObject* content = contentPopupPause.live())
    AnimationPopup::Instance()->HidePopup(content, TypePopup::Scale, kHideTime);
  pendingHide_ = owner_.world().scheduler().After(&owner_, kHideTime, [this] { HidePopup(); });
  hud::Click();
  BackKeyManager::Instance()->ChangeCurrentPopup(CurrentPopup::Ingame);
}

void PauseScreen::HidePopup() {
  pendingHide_ = 0;
  if (rd::GameObject* root = popupPause.live()) root->SetActive(false);
}

void PauseScreen::SetMusicMute(bool muted) {
  hud::Click();
  rd::Services::Of(owner_.world()).prefs().SetInt(GameParameter::MusicMute, muted ? 1 : 0);
  SetupTextMusicSetting();
  if (SoundManager* s = SoundManager::Existing()) s->SetupMusic();
}

void PauseScreen::SetupTextMusicSetting() {
  bool muted = rd::Services::Of(owner_.world()).prefs().GetInt(GameParameter::MusicMute, 0) == 1;
  SetAlpha(buttonMusicOn, muted ? kDimmedAlpha : 1);
  SetAlpha(buttonMusicOff, muted ? 1 : kDimmedAlpha);
}

void PauseScreen::SetTimeScale(float scale) { owner_.world().time().timeScale = scale; }

}  // namespace game
