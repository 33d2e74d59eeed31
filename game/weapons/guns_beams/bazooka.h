#pragma once
// The bazooka (weapon 26): a rocket every 60 steps while the stick is held, each one lifting the
// launcher; its special move sends a slow super rocket and kicks the launcher back for a few
// steps along the aim, or, aimed steeply down, throws the fighter up in a rocket jump. The
// launcher swings freely in the hand, and its sight is white while ready and clear while cooling.
#include "game/weapons/guns_beams/shooter.h"

namespace game {

class Bazooka final : public Shooter {
 public:
  static void Fields(Bazooka& b, rd::FieldReader& f);

  static constexpr int kShotGap = 60, kCooldown = 220;
  static constexpr float kRocketDamage = 0.15f, kRocketScale = 1.3f;
  static constexpr int kKickBack = 20, kRocketJump = 35;
  static constexpr float kSteeplyDown = -0.7f;

  float SpeedBull = 10;  // rockets fly along their own -y at this speed
  int PowerRecul = kKickBack;

  Bazooka();
  void Start() override;

 protected:
  void SpecialMove() override;
  void WeaponStep() override;

 private:
  void Rocket();
  void KickBack();
};

}  // namespace game
