#pragma once
// An arrow of the bow's pool: it turns to point along its flight until its first contact, then
// sticks with the angle it had (rotation frozen) and hides 7 steps later, showing its impact
// effect where it vanished. An arrow that touches nothing is hidden by its own lifetime on the
// prefab, so the pool always comes back to the bow. Each show starts it over: untouched, no
// countdown, no frozen axes left from its last flight.
#include "engine/core/behaviour.h"
#include "engine/core/object.h"

namespace rd {
class FieldReader;
class GameObject;
class RigidBody;
}  // namespace rd

namespace game {

class Arrow final : public rd::Behaviour {
 public:
  static void Fields(Arrow& a, rd::FieldReader& f);

  static constexpr int kStuckSteps = 8;  // counted down to 1: 7 steps stuck

  rd::Handle<rd::RigidBody> rb;
  float angleRot = 0;  // the art's own angle, degrees (0: the arrow points along +x)
  bool HasTouch = false;
  int TimeDestroy = 0;
  rd::Handle<rd::GameObject> shootExplosion;  // shown where the arrow vanishes; may be absent

  void OnEnable() override;
  void FixedUpdate() override;
  void OnCollisionEnter(const rd::Collision& hit) override;

 private:
  void Vanish();
};

}  // namespace game
