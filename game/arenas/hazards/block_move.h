#pragma once
// A sliding platform: its local x (LeftRight) or y (UpDown) runs to pos1 over firstTime seconds,
// then back and forth between pos2 and pos1 over loopTime each, for ever. With a kinematic body
// the platform moves by velocity, so whatever stands on it rides along.
#include "engine/core/behaviour.h"

namespace rd {
class FieldReader;
}

namespace game {

class BlockMove final : public rd::Behaviour {
 public:
  enum class TypeMove { UpDown = 0, LeftRight = 1 };
  TypeMove type = TypeMove::UpDown;
  float pos1 = 0, pos2 = 0;
  float firstTime = 1, loopTime = 1;

  static void Fields(BlockMove& b, rd::FieldReader& f);

  void Start() override;
  void FixedUpdate() override;

 private:
  void RunTo(float target, float seconds, bool towardFirst);
  float coordinate_ = 0;  // where the tween has the axis now
};

}  // namespace game
