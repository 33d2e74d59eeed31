/*
 * Begin starts a countdown and the ad bridge side by side, and the bridge's answer restarts the
 * countdown. The ways onward meet in StartGame, where continued_ lets the continuation run only
 * once.
 */
#include "game/ads/splash_page_control.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/services/services.h"
#include "game/ads/ad_bridge_start.h"

namespace game {

void SplashPageControl::Begin(std::function<void()> continueToGame) {
  if (begun_) return;
  begun_ = true;
  continueToGame_ = std::move(continueToGame);
  if (rd::GameObject* popup = popupNetwork.get()) popup->SetActive(false);
  StartWatchdog();
  // The bridge may answer after the page is gone, so the callback goes through a handle instead of
  // a bare pointer.
  rd::Handle<SplashPageControl> self(this);
  StartAdBridge([self] {
    if (SplashPageControl* page = self.live()) page->OnBridgeReady();
  });
}

void SplashPageControl::OnBridgeReady() {
  if (bridgeReady_ || continued_) return;
  bridgeReady_ = true;
  // The full wait begins again: a bridge ready at 9 seconds moves the deadline to 19. If the popup
  // is already up, this gives the connection another check.
  StopWatchdog();
  StartWatchdog();
}

// The second watchdog keeps running under the opening ad: if it fires first, the game goes on
// behind the ad.
void SplashPageControl::StartWatchdog() {
  watchdog_ = Invoke(kWatchdogSeconds, [this] {
    // The task is already running, so its id is cleared first and StopWatchdog has nothing to
    // cancel.
    watchdog_ = 0;
    if (rd::Services::Of(world()).system().InternetReachable())
      StartGame();
    else
      ShowNetworkPopup();
  });
}

void SplashPageControl::StopWatchdog() {
  if (watchdog_) CancelInvoke(watchdog_);
  watchdog_ = 0;
}

void SplashPageControl::ShowNetworkPopup() {
  if (continued_) return;
  if (rd::GameObject* popup = popupNetwork.get()) popup->SetActive(true);
}

void SplashPageControl::StartGame() {
  if (continued_) return;
  // Set before the continuation runs, so a call back into StartGame returns at once.
  continued_ = true;
  StopWatchdog();
  if (rd::GameObject* popup = popupNetwork.get()) popup->SetActive(false);
  if (continueToGame_) continueToGame_();
}

}  // namespace game
