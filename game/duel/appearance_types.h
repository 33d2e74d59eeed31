#pragma once
// Prefab names of the fighter appearance behaviours.
namespace rd {
class ComponentRegistry;
}

namespace game {

void RegisterAppearanceTypes(rd::ComponentRegistry& types);

}  // namespace game
