#pragma once
// The online subsystem's start-up: its behaviours nameable in prefabs, the login manager among
// the boot scene's global objects, and the desktop sign-in's question shown by our own popup.
#include "engine/core/registry.h"

namespace rd {
class World;
}

namespace game {

void RegisterOnlineTypes(rd::ComponentRegistry& types);
void InstallOnline(rd::World& world);

}  // namespace game
