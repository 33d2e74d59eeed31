#pragma once
// The blaster (weapon 4): while the stick is held it fires bursts of four bullets 40 steps
// apart, then reloads for 110 steps; each shot kicks the gun back along the aim. Its special
// move is a fan of three heavier super bullets with a bigger kick. The arm blade (weapon 31, the
// same behaviour with `isArmBlade`) fires no normal shots and fans five super bullets.
#include "engine/core/object.h"
#include "game/weapons/guns_beams/shooter.h"

namespace game {

class Gun final : public Shooter {
 public:
  static void Fields(Gun& g, rd::FieldReader& f);

  static constexpr int kShotGap = kBurstGap, kCooldown = 190;
  static constexpr float kSuperPush = 1.5f;

  rd::Handle<rd::GameObject> SuperBullet1, SuperBullet2, SuperBullet3, SuperBullet4;
  bool isArmBlade = false;

  Gun() { clearAxesEachStep = true; }

 protected:
  void SpecialMove() override;
  void WeaponStep() override;
};

}  // namespace game
