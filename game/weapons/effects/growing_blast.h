#pragma once
// A blast ("explosion") that grows by one unit of size a step until it first touches a fighter,
// then pauses for 198 steps without its collider and grows on. Each time it is shown it starts
// over: its first size, its collider on, not paused; it never grows past its largest size, so a
// blast left shown cannot swallow the arena.
#include "engine/core/behaviour.h"
#include "engine/core/contact.h"
#include "engine/core/object.h"

namespace rd {
class CircleCollider;
class FieldReader;
}  // namespace rd

namespace game {

class GrowingBlast final : public rd::Behaviour {
 public:
  static void Fields(GrowingBlast& b, rd::FieldReader& f);

  static constexpr int kPauseSteps = 200;

  rd::Handle<rd::CircleCollider> collision;
  bool STOP = false;
  int timeToReset = 0;
  float taille = 1;       // the size it takes on the next growing step
  float tailleMax = 12;   // the largest size

  void Awake() override;
  void OnEnable() override;
  void FixedUpdate() override;
  void OnTriggerEnter(const rd::Collision& c) override;
  void OnCollisionEnter(const rd::Collision& c) override;

 private:
  void Touched();
  float firstSize_ = 1;
};

}  // namespace game
