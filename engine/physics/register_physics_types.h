#pragma once
// Makes the physics components available to prefabs under their class names ("RigidBody",
// "BoxCollider", ...). Call once at start-up.
namespace rd {

class ComponentRegistry;

void RegisterPhysicsTypes(ComponentRegistry& types);
void RegisterPhysicsTypes();  // into ComponentRegistry::Global()

}  // namespace rd
