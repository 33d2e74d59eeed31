/*
 * Asks the factory for its client at construction, passing itself as the argument.
 */
#include "game/ads/rewared_ad_control.h"

#include "game/ads/sdk_client_factory.h"

namespace game::SDK::Api {

RewaredAdControl::RewaredAdControl() : client_(SDKClientFactory::BuildRewardedClient(*this)) {}
RewaredAdControl::~RewaredAdControl() = default;

}  // namespace game::SDK::Api
