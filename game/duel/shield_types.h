#pragma once
// The fighter shield prefab's types for its data: the link to the fighter, the bubble's growth and
// its timer (which shots and effects use as well).
namespace rd {
class ComponentRegistry;
}

namespace game {

void RegisterShieldTypes(rd::ComponentRegistry& types);

}  // namespace game
