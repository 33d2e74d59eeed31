/*
 * Has the factory build the client around this control, whose events are already constructed.
 */
#include "game/ads/interstitial_ad_control.h"

#include "game/ads/sdk_client_factory.h"

namespace game::SDK::Api {

InterstitialAdControl::InterstitialAdControl() : client_(SDKClientFactory::BuildInterstitialClient(*this)) {}
InterstitialAdControl::~InterstitialAdControl() = default;

}  // namespace game::SDK::Api
