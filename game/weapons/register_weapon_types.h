#pragma once
// Makes the weapon hand-out available to the fight scene's prefab. Call once at start-up.
namespace rd {
class ComponentRegistry;
}

namespace game {

void RegisterWeaponTypes(rd::ComponentRegistry& types);

}  // namespace game
