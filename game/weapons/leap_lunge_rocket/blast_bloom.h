#pragma once
// The look of a blast's flash: each time it is shown it bursts from a small size to its full size
// in a few steps, then fades out, so an explosion reads as a pop rather than a sticker.
#include "engine/core/behaviour.h"

namespace rd {
class FieldReader;
}

namespace game {

class BlastBloom final : public rd::Behaviour {
 public:
  static void Fields(BlastBloom& b, rd::FieldReader& f);

  float startSize = 0.35f;  // of the full size, on the first step
  int growSteps = 4;
  int fadeSteps = 8;        // the fade's length, after the growth

  void OnEnable() override;
  void FixedUpdate() override;

 private:
  void Show(int step);
  int step_ = 0;
};

}  // namespace game
