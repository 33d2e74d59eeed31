/*
 * Supplies the firing steps that the guns build on. Start settles the side, which every shot fired
 * here is then given. FixedUpdate advances the shot counter before the base step runs, and
 * TakeBurstShot layers reload and burst counting over NormalShotDue. FireShot, Recoil and
 * MuzzleFlash then carry out the shot.
 */
#include "game/weapons/guns_beams/shooter.h"

#include "engine/core/field_reader.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/particle_emitter.h"
#include "engine/render/sprite_renderer.h"
#include "game/weapons/projectile_pool.h"

namespace game {

// Climbs from the weapon's parent and stops at the first ancestor with either hand below it.
// "bout2" is tested first, so an ancestor holding both counts as red; a weapon with neither above
// it counts as not red.
bool HeldByRed(const rd::GameObject& weapon) {
  for (const rd::GameObject* o = weapon.parent(); o; o = o->parent()) {
    if (o->FindDeep("bout2")) return true;
    if (o->FindDeep("bout")) return false;
  }
  return false;
}

rd::GameObject* FirstFreeShot(const std::vector<rd::Handle<rd::GameObject>>& shots) {
  // A shot is free once it is hidden, so a bullet returns to use simply by being deactivated.
  for (const auto& handle : shots)
    if (rd::GameObject* shot = handle.get(); shot && !shot->activeInHierarchy() && !shot->destroying()) return shot;
  return nullptr;
}

void Shooter::Start() {
  // The side is set before the base Start runs, so that code already sees it.
  PlayerOneOrTwo = HeldByRed(gameObject());
  isBlue = !PlayerOneOrTwo;
  WeaponBehaviour::Start();
}

void Shooter::FixedUpdate() {
  ++CoolDownShoot;
  if (clearAxesEachStep) ClearFrozenAxes();
  WeaponBehaviour::FixedUpdate();
}

float Shooter::StepLength() const { return world().time().fixedDeltaTime; }

void Shooter::FireShot(rd::GameObject& shot, float turn, rd::Vec2 impulse) {
  const rd::Transform& at = gameObject().transform;
  RestartShot(shot, at.position(), at.rotation() + turn, impulse, ImpulseFrame::kOwn, isBlue);
}

void Shooter::Recoil(float factor) {
  // Scaled by the step length, so recoil acts as a speed along Power rather than a distance.
  if (rd::RigidBody* body = rb.get()) body->MovePosition(body->position() + Power * (recoil * factor * StepLength()));
}

void Shooter::MuzzleFlash() {
  if (rd::ParticleEmitter* flash = effectSkill.get()) flash->Restart();
}

void Shooter::ClearFrozenAxes() {
  if (rd::RigidBody* body = rb.get()) body->SetConstraints(rd::kFreezeNone);
}

bool Shooter::NormalShotDue(int gap) { return NormalShotDue(gap, gesture.timeFirstAttack > ReleaseGesture::kWarmUpSteps); }

bool Shooter::NormalShotDue(int gap, bool warmedUp) {
  const bool held = direction.LengthSquared() > 0;
  if (!held || !warmedUp || CoolDownShoot < gap || !SpecialMovesAllowed()) return false;
  // Reset only when a shot is due; a refused call leaves the count growing, so a long-rested
  // weapon can fire at once.
  CoolDownShoot = 0;
  return true;
}

rd::GameObject* Shooter::TakeBurstShot(bool warmedUp) {
  // Counting down before the test lets the step that reaches 0 fire: after a reload of 110, the
  // next 109 calls return null and the 110th may shoot.
  if (ReloadTime > 0) --ReloadTime;
  if (ReloadTime > 0 || !NormalShotDue(kBurstGap, warmedUp)) return nullptr;
  rd::GameObject* bullet = FirstFreeShot(arrow);
  if (!bullet) return nullptr;
  // Counted only once a bullet is found, so an empty pool costs the gap but no shot of the burst.
  // The fourth bullet makes the count 4, above 3, and starts the reload.
  if (++ShootNumber > kBurstShots - 1) {
    ReloadTime = kBurstReload;
    ShootNumber = 0;
  }
  return bullet;
}

void Shooter::Fields(Shooter& s, rd::FieldReader& f) {
  // The keys "speed" and "Speed" differ only in case: the first is the recoil, the second the shot
  // speed.
  f.Float("maniment", &s.handling, 0, 1e6f).Float("speed", &s.recoil, -1e5f, 1e5f).Float("Speed", &s.Speed, 0, 1e5f);
  f.Vec2("BulletSpeed", &s.BulletSpeed).Ref("effectSkill", &s.effectSkill);
  f.String("PowerAbility", &s.PowerAbility).String("PowerAbilityBigShot", &s.PowerAbilityBigShot);
  f.Ref("positionCenter", &s.positionCenter).Ref("positionDirection", &s.positionDirection);
  f.Ref("gunsprite", &s.ImageIsReady).RefList("arrow", &s.arrow).Ref("SuperBullet", &s.SuperBullet);
}

}  // namespace game
