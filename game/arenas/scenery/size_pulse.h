#pragma once
// A pulse: the object's size swells to 1.1 times its own and shrinks to 1 / 1.1, back and forth,
// 150 steps for each whole size; with newButtonGrow the height is squashed to half plus 0.1.
#include "engine/core/behaviour.h"

namespace rd {
class FieldReader;
}

namespace game {

class SizePulse final : public rd::Behaviour {
 public:
  static constexpr float kReach = 1.1f;
  static constexpr int kStepsPerSize = 150;
  float currentSize = 1, normalSize = 1, maxSize = 1.1f, minSize = 1 / 1.1f;
  bool grow = true;
  bool newButtonGrow = false;

  static void Fields(SizePulse&, rd::FieldReader&) {}

  void Start() override;
  void FixedUpdate() override;
};

}  // namespace game
