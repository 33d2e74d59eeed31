/*
 * Fills a component registry with the concrete physics types, pairing each class with a text key.
 */
#include "engine/physics/register_physics_types.h"

#include "engine/core/registry.h"
#include "engine/physics/area_force.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/circle_collider.h"
#include "engine/physics/distance_joint.h"
#include "engine/physics/edge_collider.h"
#include "engine/physics/hinge_joint.h"
#include "engine/physics/point_force.h"
#include "engine/physics/polygon_collider.h"
#include "engine/physics/rigid_body.h"

namespace rd {

// The keys are separate literals, so renaming a class does not change its key, while changing a
// key breaks data that still uses the old one. The bases Collider and ForceField get no entry of
// their own here.
void RegisterPhysicsTypes(ComponentRegistry& types) {
  types.Register<RigidBody>("RigidBody");
  types.Register<BoxCollider>("BoxCollider");
  types.Register<CircleCollider>("CircleCollider");
  types.Register<CapsuleCollider>("CapsuleCollider");
  types.Register<PolygonCollider>("PolygonCollider");
  types.Register<EdgeCollider>("EdgeCollider");
  types.Register<HingeJoint>("HingeJoint");
  types.Register<DistanceJoint>("DistanceJoint");
  types.Register<AreaForce>("AreaForce");
  types.Register<PointForce>("PointForce");
}

}  // namespace rd
