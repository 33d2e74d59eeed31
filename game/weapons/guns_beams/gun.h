#pragma once
// The blaster (weapon 4): while the stick is held it fires bursts of four bullets 40 steps
// apart, then reloads for 110 steps; each shot kicks the gun back along the aim. Its special
// move is a fan of three heavier super bullets with a bigger kick. The arm blade (weapon 31, the
// same behaviour with `isArmBlade`) fires no normal shots and fans five super bullets.
#include <vector>

#include "engine/core/object.h"
#include "game/weapons/guns_beams/shooter.h"

namespace game {

class Gun final : public Shooter {
 public:
  static void Fields(Gun& g, rd::FieldReader& f);

  static constexpr int kShotGap = 40, kBurst = 4, kReload = 110, kCooldown = 190;
  static constexpr float kSuperPush = 1.5f;

  std::vector<rd::Handle<rd::GameObject>> arrow;  // the bullet pool
  rd::Handle<rd::GameObject> SuperBullet, SuperBullet1, SuperBullet2, SuperBullet3, SuperBullet4;
  int CoolDownShoot = 0;  // steps since the last normal shot
  int ShootNumber = 0;    // shots in the current burst
  int ReloadTime = 0;
  bool isArmBlade = false;

  void FixedUpdate() override;

 protected:
  void SpecialMove() override;
  void WeaponStep() override;

 private:
  void NormalShot();
};

}  // namespace game
