#pragma once
// Makes the fighter, stick and match-configuration behaviours available to prefabs under their
// class names ("PlayerDirection", "Jambe", ...). Call once at start-up, after the engine's types.
namespace rd {
class ComponentRegistry;
}

namespace game {

void RegisterDuelTypes(rd::ComponentRegistry& types);
void RegisterDuelTypes();  // into rd::ComponentRegistry::Global()

}  // namespace game
