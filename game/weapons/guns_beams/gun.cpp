/*
 * Fires the gun's shots by two routes. WeaponStep draws pooled bullets through the base class's
 * burst counter, while SpecialMove restarts separate super bullets, each with its own handle. Both
 * set BulletSpeed.y just before firing and leave its x as it was.
 */
#include "game/weapons/guns_beams/gun.h"

#include "engine/core/field_reader.h"
#include "engine/core/game_object.h"
#include "engine/physics/rigid_body.h"

namespace game {

void Gun::WeaponStep() {
  if (isArmBlade) return;
  // Called on every step, even with the stick released, because the reload counts down inside it.
  rd::GameObject* bullet = TakeBurstShot(gesture.timeFirstAttack > ReleaseGesture::kWarmUpSteps);
  if (!bullet) return;
  MuzzleFlash();
  PlayClip(PowerAbility);
  BulletSpeed.y = Speed;
  FireShot(*bullet, 0, BulletSpeed);
  Recoil(0.5f);
}

void Gun::SpecialMove() {
  MuzzleFlash();
  PlayClip(PowerAbilityBigShot);
  Cooldown = kCooldown;
  BulletSpeed.y = Speed;
  // A scaled copy: with Speed 10 the push's y is 15, while BulletSpeed keeps 10 for normal shots.
  const rd::Vec2 push = BulletSpeed * kSuperPush;
  if (rd::GameObject* shot = SuperBullet.get()) FireShot(*shot, 0, push);
  if (rd::RigidBody* body = rb.get()) body->SetFreezeRotation(true);
  Recoil(1);
  struct Fan {
    const rd::Handle<rd::GameObject>* shot;
    float turn;
  };
  for (Fan side : {Fan{&SuperBullet1, 10}, Fan{&SuperBullet2, -10}}) {
    if (rd::GameObject* shot = side.shot->get()) FireShot(*shot, side.turn, push);
  }
  if (!isArmBlade) return;
  for (Fan side : {Fan{&SuperBullet3, 20}, Fan{&SuperBullet4, -20}}) {
    if (rd::GameObject* shot = side.shot->get()) FireShot(*shot, side.turn, push);
  }
}

void Gun::Fields(Gun& g, rd::FieldReader& f) {
  Shooter::Fields(g, f);
  f.Ref("SuperBullet1", &g.SuperBullet1);
  f.Ref("SuperBullet2", &g.SuperBullet2).Ref("SuperBullet3", &g.SuperBullet3).Ref("SuperBullet4", &g.SuperBullet4);
  f.Bool("isArmBlade", &g.isArmBlade);
}

}  // namespace game
