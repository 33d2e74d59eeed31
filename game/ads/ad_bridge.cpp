/*
 * Keeps the installed ad bridge in one shared slot, which is null until Install fills it.
 */
#include "game/ads/ad_bridge.h"

namespace game {

namespace {
std::shared_ptr<AdBridge>& Slot() {
  static std::shared_ptr<AdBridge> bridge;
  return bridge;
}
}  // namespace

void AdBridge::Install(std::shared_ptr<AdBridge> bridge) { Slot() = std::move(bridge); }
AdBridge* AdBridge::Installed() { return Slot().get(); }

}  // namespace game
