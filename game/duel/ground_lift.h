#pragma once
// Lifts a fighter spawned inside the ground out of it during its first steps.
#include "engine/core/behaviour.h"

namespace game {

class GroundLift final : public rd::Behaviour {
 public:
  static constexpr float kLiftPerStep = 0.5f;
  int time = 0;

  void Start() override { time = 200; }
  void FixedUpdate() override;
  void OnTriggerEnter(const rd::Collision& collision) override;
  void OnTriggerExit(const rd::Collision& collision) override;

 private:
  int groundOverlaps_ = 0;
};

}  // namespace game
