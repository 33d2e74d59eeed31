#pragma once
// The interstitial wrapper: load and show by placement; the bridge's answers come back as events.
#include <memory>
#include <string>

#include "engine/ui/ui_event.h"
#include "game/ads/ad_listener_event_args.h"
#include "game/ads/sdk_clients.h"

namespace game::SDK::Api {

class InterstitialAdControl {
 public:
  using Event = rd::UiEvent<const AdListenerEventArgs&>;

  InterstitialAdControl();
  ~InterstitialAdControl();
  InterstitialAdControl(const InterstitialAdControl&) = delete;
  InterstitialAdControl& operator=(const InterstitialAdControl&) = delete;

  void RegisterListener() { client_->RegisterListener(); }
  void LoadAds(const std::string& placement) { client_->LoadAds(placement); }
  void ShowAds(const std::string& placement) { client_->ShowAds(placement); }

  Event AdLoaded, AdError, AdDismissed, AdOpened, AdStartLoad;

 private:
  std::unique_ptr<IInterstitialClient> client_;
};

}  // namespace game::SDK::Api
