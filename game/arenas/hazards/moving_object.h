#pragma once
// A shuttle: a pause, a first leg at Move1, a second leg at Move2 (velocities along its own
// axes), and again; each part lasts its own number of physics steps. It starts, and starts again
// whenever it is shown, with the pause.
#include "engine/core/behaviour.h"
#include "engine/core/math.h"

namespace rd {
class FieldReader;
}

namespace game {

class MovingObject final : public rd::Behaviour {
 public:
  static constexpr int kFirstLeg = 1, kSecondLeg = 2, kPause = 3;
  rd::Vec2 Move1, Move2;
  int time1Max = 50, time2Max = 50, timePauseMax = 50;
  int time1Actual = 0, time2Actual = 0, timePauseActual = 0;
  int state = kPause;

  static void Fields(MovingObject& m, rd::FieldReader& f);

  void OnEnable() override { Restart(); }
  void Start() override { Restart(); }
  void FixedUpdate() override;

 private:
  void Restart();
};

}  // namespace game
