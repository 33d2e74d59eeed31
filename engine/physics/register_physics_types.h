#pragma once
// The physics components as prefabs name them ("RigidBody", "BoxCollider", ...); each reads its
// designer fields in its own Fields. Run once per registry: at start-up for the global one.
namespace rd {

class ComponentRegistry;

void RegisterPhysicsTypes(ComponentRegistry& types);

}  // namespace rd
