#pragma once
// Pushes in one direction: forceAngle degrees from the object's right (or the world's right
// with useGlobalAngle), with forceMagnitude.
#include "engine/physics/force_field.h"

namespace rd {

class FieldReader;

class AreaForce final : public ForceField {
 public:
  static void Fields(AreaForce& a, FieldReader& f);

  float forceAngle = 0;
  bool useGlobalAngle = false;
  float forceMagnitude = 0;

 protected:
  Vec2 ForceOn(const RigidBody& body, const Collider& collider) const override;
};

}  // namespace rd
