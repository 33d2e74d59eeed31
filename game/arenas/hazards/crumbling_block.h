#pragma once
// A block that gives way: the first body to touch it starts a 7 s shrink, after which (on the
// 351st physics step) it is gone for the rest of the round.
#include "engine/core/behaviour.h"
#include "engine/core/transform.h"
#include "engine/core/math.h"

namespace rd {
class FieldReader;
}

namespace game {

class CrumblingBlock final : public rd::Behaviour {
 public:
  static constexpr float kShrinkSeconds = 7.0592f;
  static constexpr float kGoneBelow = 0.05f;
  rd::Vec2 localScale{1, 1};
  float time = 0;

  static void Fields(CrumblingBlock&, rd::FieldReader&) {}

  void Start() override { localScale = transform().localScale(); }
  void FixedUpdate() override;
  void OnCollisionEnter(const rd::Collision&) override;
};

}  // namespace game
