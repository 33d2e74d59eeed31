/*
 * Obtains the client at construction; from then on it does not change.
 */
#include "game/ads/sdk_control.h"

#include "game/ads/sdk_client_factory.h"

namespace game::SDK::Api {

SDKControl::SDKControl() : client_(SDKClientFactory::BuildSDKClient(*this)) {}
SDKControl::~SDKControl() = default;

}  // namespace game::SDK::Api
