// The pause popup, its music switch, the way home and the first-run control choice: the parts of
// the fight's interface that stop or restart the game clock.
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

using hud::Click;

void OnClick(const rd::Handle<rd::Button>& button, UIGamePlayManager* owner, std::function<void()> fn) {
  hud::OnClick(button.live(), owner, std::move(fn));
}

void SetAlpha(const rd::Handle<rd::Image>& image, float alpha) {
  if (rd::Image* i = image.live()) i->color = {1, 1, 1, alpha};
}

}  // namespace

void UIGamePlayManager::WireButtons() {
  OnClick(buttonPause, this, [this] { ButtonPause(); });
  OnClick(buttonResume, this, [this] { ButtonResume(); });
  OnClick(buttonHome, this, [this] { ButtonHome(); });
  OnClick(buttonOneHand, this, [this] { ButtonSelectControl(true); });
  OnClick(buttonTwoHand, this, [this] { ButtonSelectControl(false); });
  if (rd::Image* on = buttonMusicOn.live()) hud::OnClick(on->gameObject().GetComponent<rd::Button>(), this, [this] { ButtonMusicOn(); });
  if (rd::Image* off = buttonMusicOff.live()) hud::OnClick(off->gameObject().GetComponent<rd::Button>(), this, [this] { ButtonMusicOff(); });
  WireEndButtons();
}

// Owned by this controller, so the back key drops them with the scene; the next round's HUD
// registers its own.
void UIGamePlayManager::RegisterBackActions() {
  BackKeyManager* keys = BackKeyManager::Instance();
  keys->SetBackAction(BackAction::Pause, [this] { ButtonPause(); }, this);
  keys->SetBackAction(BackAction::Resume, [this] { ButtonResume(); }, this);
  keys->SetBackAction(BackAction::Home, [this] { ButtonHome(); }, this);
  keys->SetBackAction(BackAction::NoThank, [this] { ButtonNoThank(); }, this);
}

void UIGamePlayManager::ButtonSelectControl(bool isOneHand) {
  GameParameter::controlVersion = isOneHand ? ControlVersion::OneHand : ControlVersion::TwoHand;
  if (rd::GameObject* panel = selectControl.live()) panel->SetActive(false);
  if (PlayerDirection* p = playerDir1.live()) p->CheckControlPlayer();
  // Stored at once: the profile takes the scheme at every save, and the choice is asked only once.
  if (Manager* m = Manager::Existing(); m && Manager::database) m->SaveData();
  SetTimeScale(1);
}

// Refused once the round is decided (the end screens own the clock then), while the control
// choice holds the fight (a resume would restart its clock), and while a resume is still closing
// the popup: its hide animation would otherwise switch off the content of the new pause.
bool UIGamePlayManager::CanPause() const {
  if (pendingHide_) return false;
  if (Manager* m = Manager::Existing(); m && m->gameState == GameState::EndGame) return false;
  rd::GameObject* choice = selectControl.live();
  return !(choice && choice->activeInHierarchy());
}

void UIGamePlayManager::ButtonPause() {
  if (!CanPause()) return;
  Click();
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
void UIGamePlayManager::ButtonResume() {
  if (!paused_) return;
  paused_ = false;
  SetTimeScale(1);
  if (rd::GameObject* content = contentPopupPause.live())
    AnimationPopup::Instance()->HidePopup(content, TypePopup::Scale, kHidePauseTime);
  pendingHide_ = Invoke(kHidePauseTime, [this] { HidePopupPause(); });
  Click();
  BackKeyManager::Instance()->ChangeCurrentPopup(CurrentPopup::Ingame);
}

void UIGamePlayManager::HidePopupPause() {
  pendingHide_ = 0;
  if (rd::GameObject* root = popupPause.live()) root->SetActive(false);
}

// From the pause popup, or as one of the end popup's buttons under its lock.
void UIGamePlayManager::ButtonHome() {
  if (hud::Shown(uiEndGame) && !LockEndScreen()) return;
  StopAllSequences();
  BackKeyManager* keys = BackKeyManager::Instance();
  keys->isClickButtonEndGame = true;
  Click();
  SetTimeScale(1);
  keys->ChangeCurrentPopup(CurrentPopup::Menu);
  if (Manager* m = Manager::Existing()) {
    m->isShowStoryPopup = false;
    m->LoadMenu();
  }
}

void UIGamePlayManager::ButtonMusicOn() { SetMusicMute(false); }
void UIGamePlayManager::ButtonMusicOff() { SetMusicMute(true); }

void UIGamePlayManager::SetMusicMute(bool muted) {
  Click();
  rd::Services::Of(world()).prefs().SetInt(GameParameter::MusicMute, muted ? 1 : 0);
  SetupTextMusicSetting();
  if (SoundManager* s = SoundManager::Existing()) s->SetupMusic();
}

void UIGamePlayManager::SetupTextMusicSetting() {
  bool muted = rd::Services::Of(world()).prefs().GetInt(GameParameter::MusicMute, 0) == 1;
  SetAlpha(buttonMusicOn, muted ? kDimmedAlpha : 1);
  SetAlpha(buttonMusicOff, muted ? 1 : kDimmedAlpha);
}

}  // namespace game
