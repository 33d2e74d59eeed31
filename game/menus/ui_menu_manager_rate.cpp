// The rating popup of the menu's second start: stars, the store page for five, then thanks.
#include "engine/core/world.h"
#include "engine/services/services.h"
#include "game/core/constant.h"
#include "game/core/game_parameter.h"
#include "game/menus/animation_popup.h"
#include "game/menus/ui_menu_manager.h"

namespace game {

namespace {

constexpr int kStoreStars = 5;
constexpr const char* kStorePage = "market://details?id=";

void Show(const rd::Handle<rd::GameObject>& o, bool shown) {
  if (rd::GameObject* object = o.live()) object->SetActive(shown);
}

}  // namespace

void UIMenuManager::ShowPopRateUs() {
  closeRate = false;
  StopSequence(rateThanks_);
  rateThanks_ = 0;
  OpenPanel(popupRate.live(), contentPopRate.live(), AnimationPopup::kTime);
  Show(Rate, true);
  Show(Rate_success, false);
  for (auto& star : _Star)
    if (rd::Image* s = star.live()) s->sprite = starOff;
}

// A second tap on the stars restarts the thanks, so the popup closes once, after the last tap.
void UIMenuManager::Rate_Star(int index) {
  rd::Services::Of(world()).prefs().SetInt(GameParameter::KeyStar, index);
  for (size_t i = 0; i < _Star.size(); ++i)
    if (rd::Image* s = _Star[i].live()) s->sprite = static_cast<int>(i) < index ? starOn : starOff;
  if (index >= kStoreStars) rd::Services::Of(world()).system().OpenLink(std::string(kStorePage) + Constant::APPLICATION_ID);
  StopSequence(rateThanks_);
  rateThanks_ = StartSequence(RateThanks());
}

rd::Sequence UIMenuManager::RateThanks() {
  co_await rd::Seconds(kRateThanksDelay);
  Show(Rate, false);
  Show(Rate_success, true);
  co_await rd::Seconds(kRateCloseDelay);
  rateThanks_ = 0;
  if (!closeRate) ClosePopRate();
}

void UIMenuManager::ClosePopRate() {
  closeRate = true;
  ClosePanel(popupRate.live(), contentPopRate.live(), 0.3f);
}

}  // namespace game
