#pragma once
// Keeps a body part upright: each step it turns the part back at a rate that grows with its
// tilt. A hit sets stun, which leaves the part limp until it has decayed below 1.
#include "engine/core/behaviour.h"
#include "engine/core/object.h"

namespace rd {
class FieldReader;
class RigidBody;
}

namespace game {

class Balance final : public rd::Behaviour {
 public:
  static void Fields(Balance& e, rd::FieldReader& f);

  rd::Handle<rd::RigidBody> rb2D;
  float revSpeed = 0;  // degrees per second
  float stun = 0;
  float rot = 0;       // sine of half the tilt

  void Start() override;
  void FixedUpdate() override;
};

}  // namespace game
