/*
 * Shows the star rating, stores the choice and closes the popup after a timed thank-you. Rate_Star
 * starts the Thanks sequence on the world's scheduler, and thanks_ keeps its id so that a new tap
 * or a new showing can stop it. ClosePopRate and Thanks share closeRate: once the popup has been
 * closed by hand, the sequence does not close it again.
 */
#include "game/menus/menu_rate_popup.h"

#include "engine/core/world.h"
#include "engine/services/services.h"
#include "game/core/constant.h"
#include "game/core/game_parameter.h"
#include "game/menus/animation_popup.h"
#include "game/menus/ui_menu_manager.h"

namespace game {

namespace {

constexpr int kRateStoreStars = 5;
constexpr const char* kRateStorePage = "market://details?id=";
constexpr float kRateClosePause = 0.3f;  // the rating closes a little slower

}  // namespace

void MenuRatePopup::Fields(MenuRatePopup& r, rd::FieldReader& f) {
  f.Ref("popupRate", &r.popupRate)
      .Ref("contentPopRate", &r.contentPopRate)
      .RefList("_Star", &r._Star)
      .String("starOn", &r.starOn)
      .String("starOff", &r.starOff)
      .Ref("Rate", &r.Rate)
      .Ref("Rate_success", &r.Rate_success);
}

void MenuRatePopup::ShowPopRateUs() {
  closeRate = false;
  // A sequence left over from an earlier showing would otherwise switch to the thanks or close the
  // popup just opened.
  owner_.world().scheduler().Stop(thanks_);
  thanks_ = 0;
  owner_.OpenPanel(popupRate.live(), contentPopRate.live(), AnimationPopup::kTime);
  UIMenuManager::Show(Rate, true);
  UIMenuManager::Show(Rate_success, false);
  for (auto& star : _Star)
    if (rd::Image* s = star.live()) s->sprite = starOff;
}

void MenuRatePopup::Rate_Star(int index) {
  rd::Services& services = rd::Services::Of(owner_.world());
  services.prefs().SetInt(GameParameter::KeyStar, index);
  // Here i counts from 0 and index from 1, so index 3 lights entries 0, 1 and 2.
  for (size_t i = 0; i < _Star.size(); ++i)
    if (rd::Image* s = _Star[i].live()) s->sprite = static_cast<int>(i) < index ? starOn : starOff;
  if (index >= kRateStoreStars) services.system().OpenLink(std::string(kRateStorePage) + Constant::APPLICATION_ID);
  owner_.world().scheduler().Stop(thanks_);
  thanks_ = owner_.world().scheduler().Start(&owner_, Thanks());
}

// Closes the popup 3 seconds after the last tap: 2 before the thanks appears and 1 after.
rd::Sequence MenuRatePopup::Thanks() {
  co_await rd::Seconds(kThanksDelay);
  UIMenuManager::Show(Rate, false);
  UIMenuManager::Show(Rate_success, true);
  co_await rd::Seconds(kCloseDelay);
  thanks_ = 0;
  if (!closeRate) ClosePopRate();
}

void MenuRatePopup::ClosePopRate() {
  closeRate = true;
  owner_.ClosePanel(popupRate.live(), contentPopRate.live(), kRateClosePause);
}

bool MenuRatePopup::IsShown() const {
  rd::GameObject* rate = popupRate.live();
  return rate && rate->activeSelf();
}

}  // namespace game
