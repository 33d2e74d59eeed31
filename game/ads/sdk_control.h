/*
 * Passes each call straight to the client chosen in the constructor, keeping no state besides that
 * client and the three events.
 */
#pragma once
// The start-up wrapper: starts the bridge, fetches the cross-promotion list, shows the banner.
#include <memory>
#include <string>

#include "engine/ui/ui_event.h"
#include "game/ads/sdk_clients.h"

namespace game::SDK::Api {

class SDKControl {
 public:
  SDKControl();
  ~SDKControl();
  // The factory receives a reference to this very object, so it must stay at one address:
  // declaring the copy deleted also rules out an implicit move.
  SDKControl(const SDKControl&) = delete;
  SDKControl& operator=(const SDKControl&) = delete;

  void Init(const std::string& applicationId, int timeout) { client_->Init(applicationId, timeout); }
  void InitAF(const std::string& attributionKey) { client_->InitAF(attributionKey); }
  void SetDefaultAdsIrl(const std::string& adUnitId) { client_->SetDefaultAdsIrl(adUnitId); }
  std::string GetMoreApp() { return client_->GetMoreApp(); }
  void ShowBanner(const std::string& placement, int position) { client_->ShowBanner(placement, position); }
  void HideBanner() { client_->HideBanner(); }

  rd::UiEvent<int, const std::string&> onFinish;
  rd::UiEvent<const std::string&> onLoaded, onError;

 private:
  // Declared after the events, so it is built once they exist and destroyed before them.
  std::unique_ptr<ISDKClient> client_;
};

}  // namespace game::SDK::Api
