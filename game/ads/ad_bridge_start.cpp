#include "game/ads/ad_bridge_start.h"

#include <memory>

#include "game/ads/ads_manager.h"
#include "game/ads/constant_sdk.h"

namespace game {

void StartAdBridge(std::function<void()> onReady) {
  ConstantSdk::sdkControl = std::make_unique<SDK::Api::SDKControl>();
  // Subscribed before the start call, so a bridge that answers at once is heard too.
  auto answered = std::make_shared<bool>(false);
  ConstantSdk::sdkControl->onFinish.AddListener([onReady, answered](int, const std::string&) {
    if (*answered) return;
    *answered = true;
    if (AdsManager* ads = AdsManager::Existing()) ads->Init(ConstantSdk::sdkControl->GetMoreApp());
    if (onReady) onReady();
  });
  ConstantSdk::sdkControl->Init(ConstantSdk::APPLICATION_ID, ConstantSdk::INIT_TIMEOUT);
  ConstantSdk::sdkControl->InitAF(ConstantSdk::ATTRIBUTION_KEY);
  ConstantSdk::sdkControl->SetDefaultAdsIrl(ConstantSdk::DEFAULT_INTERSTITIAL_ID);
}

}  // namespace game
