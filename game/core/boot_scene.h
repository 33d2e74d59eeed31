#pragma once
// The boot scene gathers the global objects of every subsystem (the match configuration, the sound
// manager, the ad front, ...). A subsystem that needs one there adds a builder once at start-up;
// the builders run, in the order added, each time "Splash" is built, after the manager is made.
#include <functional>

namespace rd {
class World;
}

namespace game {

using BootObjectsBuilder = std::function<void(rd::World&)>;

void AddBootObjects(BootObjectsBuilder builder);
void BuildBootObjects(rd::World& world);
void ClearBootObjects();  // for tests that install the game more than once

}  // namespace game
