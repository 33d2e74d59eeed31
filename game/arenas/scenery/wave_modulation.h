#pragma once
// A ripple whose width wanders at random between about 0.02 and 0.06, a little every step.
#include "engine/core/behaviour.h"
#include "engine/core/transform.h"

namespace rd {
class FieldReader;
}

namespace game {

class waveModulation final : public rd::Behaviour {
 public:
  static constexpr float kWidest = 0.06f, kNarrowest = 0.02f, kDrift = 0.0001f;
  float Mod = 0;
  bool Grow = true;

  static void Fields(waveModulation&, rd::FieldReader&) {}

  void Start() override { Mod = transform().localScale().x; }
  void FixedUpdate() override;
};

}  // namespace game
