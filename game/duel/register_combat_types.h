#pragma once
// Makes the fight's damage pieces (weapon hits, health bars, boundary zones, body-part reactions)
// available to prefabs. Call once at start-up, after the engine's types.
namespace rd {
class ComponentRegistry;
}

namespace game {

void RegisterCombatTypes(rd::ComponentRegistry& types);

}  // namespace game
