/*
 * Turns an angle and a magnitude into one force that is the same for every body and collider:
 * forceAngle 30 on an object turned 60 pushes at 90 degrees, or at 30 with useGlobalAngle.
 */
#include "engine/physics/area_force.h"

#include "engine/core/transform.h"
#include "engine/physics/setter_fields.h"

namespace rd {

Vec2 AreaForce::ForceOn(const RigidBody&, const Collider&) const {
  float degrees = forceAngle + (useGlobalAngle ? 0.f : transform().rotation());
  return Rotate({forceMagnitude, 0}, degrees * kDegToRad);
}

void AreaForce::Fields(AreaForce& a, FieldReader& f) {
  ForceField::Fields(a, f);
  f.Float("forceAngle", &a.forceAngle).Bool("useGlobalAngle", &a.useGlobalAngle).Float("forceMagnitude", &a.forceMagnitude);
}

}  // namespace rd
