#pragma once
// The staff (`GayNhuY`): its move makes it grow ×1.7 for 80 steps, and for the first 50 of them the
// fighter's arm, forearm and torso are held upright so the long staff sweeps instead of toppling
// its holder. It has no handling force of its own: the hand swings it.
#include <string>

#include "game/weapons/counter_edge.h"
#include "game/weapons/saber_shield_staff/upright_hold.h"
#include "game/weapons/weapon_effect_helpers.h"
#include "game/weapons/weapon_shape.h"

namespace rd {
class FieldReader;
}

namespace game {

class Staff final : public WeaponBehaviour {
 public:
  static constexpr int kCooldown = 200;
  static constexpr int kHoldEndsAt = 150;
  static constexpr int kShrinkAt = 120;
  static constexpr float kGrowth = 1.7f;

  static void Fields(Staff& s, rd::FieldReader& f);

  std::string PowerAbility;

  void Start() override;
  void OnDisable() override;
  bool grown() const { return pulse_.active(); }
  bool holding() const { return hold_.holding(); }

 protected:
  void SpecialMove() override;
  void WeaponStep() override;

 private:
  ScalePulse pulse_;
  UprightHold hold_;
  CounterEdge shrink_{kShrinkAt};
};

}  // namespace game
