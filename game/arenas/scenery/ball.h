#pragma once
// A projectile that vanishes a few steps after it hits: on the fourth step after a body, the
// third after a weapon part, the first with InstantDestroy; its hit effect then stands where it
// vanished (none with IsViolet). Later contacts during the countdown change nothing.
#include "engine/core/behaviour.h"
#include "engine/core/object.h"

namespace rd {
class FieldReader;
}

namespace game {

class ball final : public rd::Behaviour {
 public:
  rd::Handle<rd::GameObject> shootExplosion;
  int TimeDestroy = 0;
  bool IsViolet = false;
  bool InstantDestroy = false;

  static void Fields(ball& b, rd::FieldReader& f);

  void OnEnable() override { TimeDestroy = 0; }
  void FixedUpdate() override;
  void OnCollisionEnter(const rd::Collision& c) override { Hit(c); }
  void OnTriggerEnter(const rd::Collision& c) override { Hit(c); }

 private:
  void Hit(const rd::Collision& c);
};

}  // namespace game
