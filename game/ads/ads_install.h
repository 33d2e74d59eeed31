#pragma once
// Puts the ad and analytics front into the game: the ad front and the start-up page in the boot
// scene, the manager's start-up, interstitial and statistics calls, the ad bridge and the
// analytics sink.
#include <string>

#include "game/ads/desktop_ad_bridge.h"

namespace rd {
class ComponentRegistry;
class World;
}

namespace game {

struct AdsInstallOptions {
  bool desktopBridge = true;     // false: no bridge, every ad request only logs
  DesktopAdOptions desktop;
  std::string analyticsLog;      // a JSON-lines file for the analytics events; empty: none
};

// False, with the reason in *error, when the analytics log cannot be written. A start-up flow
// installed before stays in charge of the way into the game (the bridge still starts).
bool InstallAds(rd::World& world, const AdsInstallOptions& options, std::string* error);
// Builds the boot scene's share: the ad front (once per run) and the start-up page.
void BuildAdsObjects(rd::World& world);
// The module's behaviours as prefabs name them (MoreGame). Run once per registry: at start-up for
// the global one.
void RegisterAdsTypes(rd::ComponentRegistry& types);

}  // namespace game
