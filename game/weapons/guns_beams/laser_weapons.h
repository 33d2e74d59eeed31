#pragma once
// The beam weapons: their special move shows a laser at the weapon that follows it for 90 steps
// while the weapon holds its rotation for 80, then cools down for 150 steps in all. The arm
// cannon (weapon 32, `Megaman`) also fires bursts of four bullets, 40 steps apart with a 110-step
// reload, aimed by its `dir` point and without recoil; the energy blade (33) fires only the laser.
// Both steer with last step's stick.
#include <string>

#include "engine/core/object.h"
#include "game/weapons/guns_beams/shooter.h"
#include "game/weapons/weapon_effect_helpers.h"

namespace game {

class LaserWeapon : public Shooter {
 public:
  static void Fields(LaserWeapon& l, rd::FieldReader& f);

  static constexpr int kCooldown = 150, kFollowAbove = 60, kBlockSteps = 80;

  rd::Handle<rd::GameObject> Laser;
  std::string PowerAbilityATTACK;
  LaserFollower follower;

  LaserWeapon() { handlingFromLastStep = true; }
  void Start() override;

 protected:
  void SpecialMove() override;
  void WeaponStep() override;
};

class ArmCannon final : public LaserWeapon {
 public:
  static void Fields(ArmCannon& a, rd::FieldReader& f);

  rd::Handle<rd::GameObject> dir;  // the bullets take its rotation
  int timeFirstAttack2 = 0;        // the cannon's own warm-up counter

 protected:
  void WeaponStep() override;
};

class EnergyBlade final : public LaserWeapon {};

}  // namespace game
