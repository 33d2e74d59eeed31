/*
 * Computes a radial force on a body from its centre of mass relative to this object's position,
 * with optional inverse falloff.
 */
#include "engine/physics/point_force.h"

#include "engine/core/transform.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/setter_fields.h"

namespace rd {

namespace {
// Keeps the inverse falloffs finite for a body sitting on the centre.
constexpr float kNearest = 0.01f;
}  // namespace

// With forceMagnitude 12, distanceScale 0.5 and a body 4 units away, the scaled distance is 2:
// constant gives 12, inverse linear 6, inverse squared 3.
Vec2 PointForce::ForceOn(const RigidBody& body, const Collider&) const {
  Vec2 away = body.worldCenterOfMass() - transform().position();
  float distance = std::max(away.Length() * distanceScale, kNearest);
  // A body exactly on the centre has no direction to normalise, so it is pushed straight up.
  Vec2 direction = away.LengthSquared() > 0 ? away.Normalized() : Vec2{0, 1};
  float strength = forceMagnitude;
  if (mode == ForceFalloff::kInverseLinear) strength /= distance;
  if (mode == ForceFalloff::kInverseSquared) strength /= distance * distance;
  return direction * strength;
}

void PointForce::Fields(PointForce& p, FieldReader& f) {
  ForceField::Fields(p, f);
  f.Float("forceMagnitude", &p.forceMagnitude).Float("distanceScale", &p.distanceScale, 0, 1e6f);
  f.Enum("mode", &p.mode, {{"constant", ForceFalloff::kConstant}, {"inverseLinear", ForceFalloff::kInverseLinear},
                           {"inverseSquared", ForceFalloff::kInverseSquared}});
}

}  // namespace rd
