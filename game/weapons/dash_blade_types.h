#pragma once
// Makes the four dash blades (Sword, ChainSaw, Hammer, FireBlade) nameable in weapon prefabs.
namespace rd {
class ComponentRegistry;
}

namespace game {

void RegisterDashBladeTypes(rd::ComponentRegistry& types);

}  // namespace game
