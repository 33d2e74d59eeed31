#pragma once
// A turning obstacle: still for the first 150 physics steps of the round, then turning by
// turnSpeed degrees every step, one way or the other as a draw at start decides.
#include "engine/core/behaviour.h"

namespace rd {
class FieldReader;
}

namespace game {

class roundGo final : public rd::Behaviour {
 public:
  static constexpr int kStillSteps = 150;
  float turnSpeed = 1;
  int time = 0;
  int turnDraw = 0;

  static void Fields(roundGo& r, rd::FieldReader& f);

  void Start() override;
  void FixedUpdate() override;
};

}  // namespace game
