#pragma once
// The pickaxe's piston: each time it is shown it shoots out along its own -y (the pickaxe places
// it turned toward the opponent) with a hiss of its own, and shoves whatever it meets.
#include <string>

#include "engine/core/behaviour.h"
#include "game/arenas/hazards/hazard_support.h"

namespace rd {
class FieldReader;
}

namespace game {

class PistonPush final : public rd::Behaviour {
 public:
  static void Fields(PistonPush& p, rd::FieldReader& f);

  float push = 10;  // speed it leaves at
  std::string PowerAbility;  // played as it shoots out

  void OnEnable() override { pending_ = true; }
  void FixedUpdate() override;

 private:
  bool pending_ = false;
  EffectSound sound_;
};

}  // namespace game
