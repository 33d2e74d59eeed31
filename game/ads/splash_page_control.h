#pragma once
// The boot screen's start-up page: starts the ad bridge (ad_bridge_start.h) and, when the opening
// ad is done (or a watchdog gives up waiting), continues to the game exactly once. Offline, it shows its network popup instead; the popup's button continues anyway.
#include <functional>

#include "engine/core/behaviour.h"
#include "engine/core/object.h"
#include "engine/core/scheduler.h"

namespace rd {
class GameObject;
}

namespace game {

class SplashPageControl final : public rd::Behaviour {
 public:
  static constexpr float kWatchdogSeconds = 10;

  rd::Handle<rd::GameObject> popupNetwork;

  // Starts the flow; `continueToGame` runs at most once.
  void Begin(std::function<void()> continueToGame);
  // Continues to the game (once; later calls do nothing).
  void StartGame();
  void ShowNetworkPopup();
  bool continued() const { return continued_; }

 private:
  void OnBridgeReady();
  void StartWatchdog();
  void StopWatchdog();

  std::function<void()> continueToGame_;
  rd::TaskId watchdog_ = 0;
  bool begun_ = false;
  bool bridgeReady_ = false;
  bool continued_ = false;
};

}  // namespace game
