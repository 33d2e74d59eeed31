// The rating prompts of the end screens: the rate gift (a weapon for closing it, then the rating
// popup) and the five-star rating popup, whose full marks open the store page.
#include "engine/core/world.h"
#include "engine/services/services.h"
#include "game/core/constant.h"
#include "game/core/game_parameter.h"
#include "game/core/manager.h"
#include "game/ingame_ui/hud_helpers.h"
#include "game/ingame_ui/ui_game_play_manager.h"
#include "game/menus/animation_popup.h"
#include "game/menus/backkey_manager.h"

namespace game {

namespace {
// A position in the profile's weapon list, so reordering that list would change which weapon the
// gift unlocks.
constexpr int kGiftWeaponIndex = 14;
constexpr int kStoreStars = 5;
// Only the front part of the link: Rate_Star appends the application id.
constexpr float kThanksDelay = 2;
constexpr float kCloseDelay = 1;
constexpr const char* kStorePage = "market://details?id=";
}  // namespace

void UIGamePlayManager::ShowPopupRateGift() {
  AnimationPopup::Instance()->ShowPopup(popRateGift.live(), TypePopup::Scale, AnimationPopup::kTime);
  BackkeyManager::Instance()->ChangeCurrentPopup(CurrentPopup::IngameRateGift);
}

void UIGamePlayManager::ClosePopupRateGift() {
  // The popup is switched off at once below, so a second press finds it hidden and cannot give the
  // gift or open the rating popup twice.
  if (!hud::Shown(popRateGift)) return;
  hud::Click();
  if (Manager* m = Manager::Existing(); m && Manager::database) {
    auto& weapons = Manager::database->weapons;
    // A profile with a shorter weapon list gets no unlock, but it is still saved and the flow goes
    // on.
    if (kGiftWeaponIndex < static_cast<int>(weapons.size())) weapons[kGiftWeaponIndex].isUnlock = true;
    m->SaveData();
  }
  hud::SetShown(popRateGift, false);
  BackkeyManager::Instance()->ChangeCurrentPopup(CurrentPopup::IngameWinLose);
  // Comes after the back key state is set to the win/lose popup, because it sets that state again,
  // to the rating popup.
  ShowPopupRate();
}

void UIGamePlayManager::ShowPopupRate() {
  closeRate = false;
  // Timers left from an earlier showing would swap in the thanks or close the popup that is just
  // opening.
  CancelInvoke(rateSuccess_);
  CancelInvoke(rateClose_);
  AnimationPopup::Instance()->ShowPopup(popRate.live(), TypePopup::Scale, AnimationPopup::kTime);
  hud::SetShown(Rate, true);
  hud::SetShown(Rate_success, false);
  for (const auto& star : _Star)
    if (rd::Image* i = star.live()) i->sprite = starOff;
  BackkeyManager::Instance()->ChangeCurrentPopup(CurrentPopup::IngameRating);
}

// A second star press restarts the thanks: the last answer is the one stored and shown.
void UIGamePlayManager::Rate_Star(int index) {
  hud::Click();
  rd::PrefStore& prefs = rd::Services::Of(world()).prefs();
  prefs.SetInt(GameParameter::KeyStar, index);
  // The index counts stars from one while the loop counts from zero: index 3 lights images 0, 1
  // and 2 and turns the others off.
  for (size_t i = 0; i < _Star.size(); ++i)
    if (rd::Image* img = _Star[i].live()) img->sprite = static_cast<int>(i) < index ? starOn : starOff;
  if (index >= kStoreStars) rd::Services::Of(world()).system().OpenLink(std::string(kStorePage) + Constant::APPLICATION_ID);
  CancelInvoke(rateSuccess_);
  CancelInvoke(rateClose_);
  // The thanks appear 2 s after the last press and the popup closes 1 s later, 3 s in all, unless
  // the player has closed it by then.
  rateSuccess_ = Invoke(kThanksDelay, [this] {
    hud::SetShown(Rate, false);
    hud::SetShown(Rate_success, true);
    rateClose_ = Invoke(kCloseDelay, [this] {
      if (!closeRate) ClosePopRate();
    });
  });
}

void UIGamePlayManager::ClosePopRate() {
  // Whichever comes first, the player or the timer, does the closing; the flag stays set until
  // ShowPopupRate clears it.
  if (closeRate) return;
  closeRate = true;
  AnimationPopup::Instance()->HidePopup(popRate.live(), TypePopup::Scale, AnimationPopup::kTime);
  BackkeyManager::Instance()->ChangeCurrentPopup(CurrentPopup::IngameWinLose);
}

}  // namespace game
