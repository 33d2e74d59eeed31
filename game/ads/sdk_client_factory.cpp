/*
 * Each builder asks whether a bridge is installed at the moment it is called and hands the caller
 * ownership of the client it makes. The bridge clients get a reference to the wrapper, the dummies
 * get nothing. A wrapper made before the bridge is installed therefore keeps its dummy.
 */
#include "game/ads/sdk_client_factory.h"

#include "game/ads/ad_bridge.h"
#include "game/ads/bridge_clients.h"
#include "game/ads/common_clients.h"

namespace game::SDK {

std::unique_ptr<IInterstitialClient> SDKClientFactory::BuildInterstitialClient(Api::InterstitialAdControl& control) {
  if (AdBridge::Installed()) return std::make_unique<Bridge::InterstitialClient>(control);
  return std::make_unique<Common::DummyInterstitialClient>();
}

std::unique_ptr<IRewardedClient> SDKClientFactory::BuildRewardedClient(Api::RewardedAdControl& control) {
  if (AdBridge::Installed()) return std::make_unique<Bridge::RewardedClient>(control);
  return std::make_unique<Common::DummyRewardedClient>();
}

std::unique_ptr<ISDKClient> SDKClientFactory::BuildSDKClient(Api::SDKControl& control) {
  if (AdBridge::Installed()) return std::make_unique<Bridge::SDKClient>(control);
  return std::make_unique<Common::DummySDKClient>();
}

}  // namespace game::SDK
