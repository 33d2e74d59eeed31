#pragma once
// Settings of the ad bridge's start-up, and the start-up wrapper kept for the whole run.
#include <memory>

#include "game/ads/sdk_control.h"

namespace game {

struct ConstantSdk {
  static inline std::unique_ptr<SDK::Api::SDKControl> sdkControl;

  static constexpr const char* APPLICATION_ID = "ragduel-house";
  static constexpr const char* ATTRIBUTION_KEY = "ragduel-attribution";
  static constexpr const char* DEFAULT_INTERSTITIAL_ID = "ragduel-house-interstitial";
  static constexpr int INIT_TIMEOUT = 10;
  static constexpr const char* BANNER_PLACEMENT = "run_app";
  static constexpr int BANNER_POSITION = 1;
};

}  // namespace game
