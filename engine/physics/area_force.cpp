#include "engine/physics/area_force.h"

#include "engine/core/transform.h"

namespace rd {

Vec2 AreaForce::ForceOn(const RigidBody&, const Collider&) const {
  float degrees = forceAngle + (useGlobalAngle ? 0.f : transform().rotation());
  return Rotate({forceMagnitude, 0}, degrees * kDegToRad);
}

}  // namespace rd
