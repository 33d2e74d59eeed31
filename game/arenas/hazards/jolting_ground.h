#pragma once
// Jolting ground: every 2 s (the first after 1 s) it jumps up by a random 10 to 19 units over
// `time` seconds and sinks back to its rest height over as long again.
#include "engine/core/behaviour.h"

namespace rd {
class FieldReader;
}

namespace game {

class JoltingGround final : public rd::Behaviour {
 public:
  static constexpr float kFirstJolt = 1, kJoltPeriod = 2;
  float time = 1;
  float positionY = 0;
  float distance = 0;

  static void Fields(JoltingGround& g, rd::FieldReader& f);

  void Start() override;
  void FixedUpdate() override;
  void Jolt();

 private:
  float height_ = 0;  // where the tween has the local y now
};

}  // namespace game
