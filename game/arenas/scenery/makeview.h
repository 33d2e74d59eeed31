#pragma once
// A pulse: the object's size swells to 1.1 times its own and shrinks to 1 / 1.1, back and forth,
// 150 steps for each whole size; with newButtonGrwo the height is squashed to half plus 0.1.
#include "engine/core/behaviour.h"

namespace rd {
class FieldReader;
}

namespace game {

class makeview final : public rd::Behaviour {
 public:
  static constexpr float kReach = 1.1f;
  static constexpr int kStepsPerSize = 150;
  float taille = 1, normaltaille = 1, Maxtaille = 1.1f, Mintaille = 1 / 1.1f;
  bool grow = true;
  bool newButtonGrwo = false;

  static void Fields(makeview&, rd::FieldReader&) {}

  void Start() override;
  void FixedUpdate() override;
};

}  // namespace game
