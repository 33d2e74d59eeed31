#pragma once
// Pushes away from the object's position (pulls with a negative forceMagnitude). The strength
// falls off with distance as mode says; distanceScale stretches the distance first.
#include "engine/physics/force_field.h"

namespace rd {

class FieldReader;

enum class ForceFalloff { kConstant, kInverseLinear, kInverseSquared };

class PointForce final : public ForceField {
 public:
  static void Fields(PointForce& p, FieldReader& f);

  float forceMagnitude = 0;
  float distanceScale = 1;
  ForceFalloff mode = ForceFalloff::kConstant;

 protected:
  Vec2 ForceOn(const RigidBody& body, const Collider& collider) const override;
};

}  // namespace rd
