/*
 * Runs the gift popup and the star rating popup on behalf of owner_. Closing the gift unlocks a
 * weapon, saves and leads into the rating; a star press stores the answer, repaints the stars and
 * schedules the thanks and then the close. closeRate and the two task ids are shared by these
 * steps: the flag limits each showing to one close, and the ids let a new showing or a new answer
 * drop timers still pending. WireButtons connects the buttons to these methods.
 */
#include "game/ingame_ui/end_rate_prompts.h"

#include "engine/core/world.h"
#include "engine/services/services.h"
#include "game/core/constant.h"
#include "game/core/game_parameter.h"
#include "game/core/manager.h"
#include "game/ingame_ui/hud_helpers.h"
#include "game/menus/animation_popup.h"
#include "game/menus/backkey_manager.h"

namespace game {

namespace {
constexpr int kGiftWeaponIndex = 14;
constexpr int kStoreStars = 5;
constexpr float kThanksDelay = 2;
constexpr float kCloseDelay = 1;
constexpr const char* kStorePage = "market://details?id=";
}  // namespace

void EndRatePrompts::Fields(EndRatePrompts& r, rd::FieldReader& f) {
  f.Ref("popRate", &r.popRate)
      .Ref("Rate", &r.Rate)
      .Ref("Rate_success", &r.Rate_success)
      .Ref("popRateGift", &r.popRateGift)
      .RefList("_Star", &r._Star)
      .String("starOn", &r.starOn)
      .String("starOff", &r.starOff)
      .Ref("buttonCloseRate", &r.buttonCloseRate)
      .Ref("buttonCloseRateGift", &r.buttonCloseRateGift);
}

// Schedules fn under owner_; the returned id has to be kept for Cancel to be able to stop it.
rd::TaskId EndRatePrompts::After(float delay, std::function<void()> fn) {
  return owner_.world().scheduler().After(&owner_, delay, std::move(fn));
}

void EndRatePrompts::Cancel(rd::TaskId& id) {
  owner_.world().scheduler().Stop(id);
  // Cleared so that a later Cancel does not pass on the id of a task already stopped.
  id = 0;
}

void EndRatePrompts::WireButtons() {
  hud::OnClick(buttonCloseRate.live(), &owner_, [this] {
    hud::Click();
    ClosePopRate();
  });
  hud::OnClick(buttonCloseRateGift.live(), &owner_, [this] { ClosePopupRateGift(); });
  // Star i answers i + 1, so the first one stores 1. An empty slot is skipped without shifting the
  // numbers of the others.
  for (size_t i = 0; i < _Star.size(); ++i)
    if (rd::Image* star = _Star[i].live())
      hud::OnClick(star->gameObject().GetComponent<rd::Button>(), &owner_, [this, i] { Rate_Star(static_cast<int>(i) + 1); });
}

void EndRatePrompts::ShowPopupRateGift() {
  AnimationPopup::Instance()->ShowPopup(popRateGift.live(), TypePopup::Scale, AnimationPopup::kTime);
  BackKeyManager::Instance()->ChangeCurrentPopup(CurrentPopup::IngameRateGift);
}

void EndRatePrompts::ClosePopupRateGift() {
  // Once the popup is hidden a repeated close ends here, so the unlock, the save and the rating
  // popup do not run again.
  if (!hud::Shown(popRateGift)) return;
  hud::Click();
  if (Manager* m = Manager::Existing(); m && Manager::database) {
    auto& weapons = Manager::database->weapons;
    // The list needs at least 15 weapons for index 14 to exist; with fewer, nothing is unlocked
    // but the data is still saved.
    if (kGiftWeaponIndex < static_cast<int>(weapons.size())) weapons[kGiftWeaponIndex].isUnlock = true;
    m->SaveData();
  }
  hud::SetShown(popRateGift, false);
  // Holds only briefly, as ShowPopupRate goes on to make IngameRating the current popup.
  BackKeyManager::Instance()->ChangeCurrentPopup(CurrentPopup::IngameWinLose);
  ShowPopupRate();
}

void EndRatePrompts::ShowPopupRate() {
  // Lets ClosePopRate work again for this showing. The timers of an earlier showing are cancelled
  // too, or they could swap the panels or close the popup early.
  closeRate = false;
  Cancel(rateSuccess_);
  Cancel(rateClose_);
  AnimationPopup::Instance()->ShowPopup(popRate.live(), TypePopup::Scale, AnimationPopup::kTime);
  hud::SetShown(Rate, true);
  hud::SetShown(Rate_success, false);
  for (const auto& star : _Star)
    if (rd::Image* i = star.live()) i->sprite = starOff;
  BackKeyManager::Instance()->ChangeCurrentPopup(CurrentPopup::IngameRating);
}

// A second star press restarts the thanks: the last answer is the one stored and shown.
void EndRatePrompts::Rate_Star(int index) {
  hud::Click();
  rd::Services& services = rd::Services::Of(owner_.world());
  services.prefs().SetInt(GameParameter::KeyStar, index);
  for (size_t i = 0; i < _Star.size(); ++i)
    if (rd::Image* img = _Star[i].live()) img->sprite = static_cast<int>(i) < index ? starOn : starOff;
  // Answers below 5 skip the store page; the thanks follow either way.
  if (index >= kStoreStars) services.system().OpenLink(std::string(kStorePage) + Constant::APPLICATION_ID);
  // Both ids are needed, since an earlier press may be waiting for its thanks or already showing
  // them and waiting to close.
  Cancel(rateSuccess_);
  Cancel(rateClose_);
  rateSuccess_ = After(kThanksDelay, [this] {
    hud::SetShown(Rate, false);
    hud::SetShown(Rate_success, true);
    // This timer starts only when the thanks appear, so the popup closes after 2 + 1 = 3 counted
    // from the last star press.
    rateClose_ = After(kCloseDelay, [this] {
      if (!closeRate) ClosePopRate();
    });
  });
}

void EndRatePrompts::ClosePopRate() {
  // The close button and the timer can both arrive here; the later one finds the flag set and
  // leaves the current popup untouched.
  if (closeRate) return;
  closeRate = true;
  AnimationPopup::Instance()->HidePopup(popRate.live(), TypePopup::Scale, AnimationPopup::kTime);
  BackKeyManager::Instance()->ChangeCurrentPopup(CurrentPopup::IngameWinLose);
}

}  // namespace game
