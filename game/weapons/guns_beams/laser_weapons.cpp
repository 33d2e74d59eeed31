/*
 * Runs the beam through one follower: SpecialMove launches it, and WeaponStep moves it on each
 * step, using the cool-down as its clock. ArmCannon adds burst fire on top of that step, with a
 * warm-up counter of its own.
 */
#include "game/weapons/guns_beams/laser_weapons.h"

#include "engine/core/field_reader.h"
#include "engine/core/game_object.h"
#include "game/weapons/projectile_pool.h"

namespace game {

void LaserWeapon::Start() {
  // Must come first: it sets isBlue, which picks the beam's turn below.
  Shooter::Start();
  follower.laser = Laser;
  // The beam's art runs back along its own -x; the red copy is mirrored, so it turns the other way.
  follower.turn = isBlue ? -90 : 90;
}

void LaserWeapon::SpecialMove() {
  Cooldown = kCooldown;
  PlayClip(PowerAbilityATTACK);
  follower.Launch(gameObject().transform, rb.get(), kBlockSteps);
}

// The cool-down falls from 150, so the follow condition holds until it reaches 60.
void LaserWeapon::WeaponStep() { follower.Step(gameObject().transform, rb.get(), Cooldown > kFollowAbove); }

void ArmCannon::WeaponStep() {
  LaserWeapon::WeaponStep();
  ++timeFirstAttack2;
  rd::GameObject* bullet = TakeBurstShot(timeFirstAttack2 > ReleaseGesture::kWarmUpSteps);
  if (!bullet) return;
  MuzzleFlash();
  PlayClip(PowerAbility);
  BulletSpeed.y = Speed;
  const rd::GameObject* aim = dir.get();
  // Without a dir point the bullets take the weapon's own rotation.
  const float rotation = aim ? aim->transform.rotation() : transform().rotation();
  RestartShot(*bullet, transform().position(), rotation, BulletSpeed, ImpulseFrame::kOwn, isBlue);
}

void LaserWeapon::Fields(LaserWeapon& l, rd::FieldReader& f) {
  Shooter::Fields(l, f);
  f.Ref("Laser", &l.Laser).String("PowerAbilityATTACK", &l.PowerAbilityATTACK);
}

void ArmCannon::Fields(ArmCannon& a, rd::FieldReader& f) {
  LaserWeapon::Fields(a, f);
  f.Ref("dir", &a.dir);
}

}  // namespace game
