#pragma once
// The weapons' behaviours as prefabs name them (the blades, the hand-out, how a weapon is worn).
// Run once per registry: at start-up for the global one, after the engine's and the duel's types.
namespace rd {
class ComponentRegistry;
}

namespace game {

void RegisterWeaponTypes(rd::ComponentRegistry& types);

}  // namespace game
