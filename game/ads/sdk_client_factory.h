#pragma once
// Picks each wrapper's client: the bridge's when an ad bridge is installed, else a do-nothing one
// that only logs, so no ad ever loads and no reward is ever granted.
#include <memory>

#include "game/ads/sdk_clients.h"

namespace game::SDK {

namespace Api {
class InterstitialAdControl;
class RewardedAdControl;
class SDKControl;
}  // namespace Api

struct SDKClientFactory {
  static std::unique_ptr<IInterstitialClient> BuildInterstitialClient(Api::InterstitialAdControl& control);
  static std::unique_ptr<IRewardedClient> BuildRewardedClient(Api::RewardedAdControl& control);
  static std::unique_ptr<ISDKClient> BuildSDKClient(Api::SDKControl& control);
};

}  // namespace game::SDK
