#pragma once
// The pickaxe's piston: each time it is shown it shoots out along its own -y (it is placed
// turned about, so that is along the pickaxe's aim) and shoves whatever it meets.
#include "engine/core/behaviour.h"

namespace rd {
class FieldReader;
}

namespace game {

class PistonPush final : public rd::Behaviour {
 public:
  static void Fields(PistonPush& p, rd::FieldReader& f);

  float push = 10;  // speed it leaves at

  void OnEnable() override { pending_ = true; }
  void FixedUpdate() override;

 private:
  bool pending_ = false;
};

}  // namespace game
