#pragma once
// The sniper (weapon 21): one hard-hitting shot every 55 steps while the stick is held, never a
// reload; its special move restarts the super bullet at the gun, turned about, and sends it off
// at its own speed with a kick back. A cyan (blue side) or red sight shows it is ready, black
// while it cools down. The unicorn (weapon 39) has only the special move and no sight.
#include "game/weapons/guns_beams/shooter.h"

namespace game {

class Sniper : public Shooter {
 public:
  static void Fields(Sniper& s, rd::FieldReader& f);

  static constexpr int kShotGap = 55, kCooldown = 220;
  static constexpr float kShotDamage = 0.173f;

  float SpeedUltime = 10;  // the super bullet's speed along its own (turned) frame
  bool normalShots = true;

  Sniper();

 protected:
  void SpecialMove() override;
  void WeaponStep() override;
};

class Unicorn final : public Sniper {
 public:
  Unicorn() { normalShots = false; }
};

}  // namespace game
