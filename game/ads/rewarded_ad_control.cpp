/*
 * Asks the factory for the client at construction and keeps it until destruction.
 */
#include "game/ads/rewarded_ad_control.h"

#include "game/ads/sdk_client_factory.h"

namespace game::SDK::Api {

RewardedAdControl::RewardedAdControl() : client_(SDKClientFactory::BuildRewardedClient(*this)) {}
RewardedAdControl::~RewardedAdControl() = default;

}  // namespace game::SDK::Api
