/*
 * Fires pooled rockets and a slow super rocket, and pushes the launcher after the latter.
 * SpecialMove fires, freezes the rotation and leaves the kind of push in PowerRecul; KickBack, run
 * by each WeaponStep before the normal shot, reads Cooldown to know how long to push and when to
 * lift the freeze.
 */
#include "game/weapons/guns_beams/bazooka.h"

#include "engine/core/field_reader.h"
#include "engine/core/game_object.h"
#include "engine/physics/hinge_joint.h"
#include "engine/physics/rigid_body.h"
#include "game/duel/collision_weapon.h"

namespace game {

Bazooka::Bazooka() {
  readyBlue = readyRed = kUsedWhite;
  usedColour = rd::Color{0, 0, 0, 0};
}

void Bazooka::Start() {
  Shooter::Start();
  // This multiplies the present scale, so running it twice on the same rockets would give 1.3 ×
  // 1.3 = 1.69.
  for (const auto& rocket : arrow)
    if (rd::GameObject* r = rocket.get()) r->transform.SetLocalScale(r->transform.localScale() * kRocketScale);
  if (auto* grip = gameObject().GetComponent<rd::HingeJoint>()) grip->SetUseLimits(false);
}

void Bazooka::WeaponStep() {
  KickBack();
  if (NormalShotDue(kShotGap)) Rocket();
}

void Bazooka::Rocket() {
  rd::GameObject* rocket = FirstFreeShot(arrow);
  if (!rocket) return;
  if (auto* hits = rocket->GetComponent<CollisionWeapon>()) hits->DAMAGE = kRocketDamage;
  MuzzleFlash();
  PlayClip(PowerAbility);
  BulletSpeed.y = -SpeedBull;
  FireShot(*rocket, 0, BulletSpeed);
  if (rd::RigidBody* body = rb.get()) body->AddRelativeImpulse({0, 10});
}

void Bazooka::SpecialMove() {
  MuzzleFlash();
  PlayClip(PowerAbilityBigShot);
  Cooldown = kCooldown;
  BulletSpeed.y = -SpeedBull;
  if (rd::GameObject* shot = SuperBullet.get()) {
    FireShot(*shot, 0, BulletSpeed / 5);  // a slow rocket
    shot->transform.SetRotation(0);
  }
  Recoil(1);
  if (rd::RigidBody* body = rb.get()) body->SetFreezeRotation(true);
  // An aim with y = -0.8 gives the rocket jump; exactly -0.7 still gives the kick back.
  PowerRecul = Power.y < kSteeplyDown ? kRocketJump : kKickBack;  // pushed from this step on (WeaponStep)
}

// The launch step and the few after it push the launcher; the freeze ends at 170.
void Bazooka::KickBack() {
  rd::RigidBody* body = rb.get();
  if (!body) return;
  const float dt = StepLength();
  // This push lasts while Cooldown is 220 to 216, against 220 to 211 for the rocket jump, which
  // goes straight up at 35 / 1.7 ≈ 20.6 whatever the aim.
  if (PowerRecul == kKickBack && Cooldown > kCooldown - 5) {
    body->MovePosition(body->position() + Power * (recoil * dt));
    body->AddRelativeImpulse({0, float(kKickBack)});
  } else if (PowerRecul == kRocketJump && Cooldown > kCooldown - 10) {
    const float lift = kRocketJump / 1.7f;
    body->MovePosition(body->position() + rd::Vec2{0, lift} * (recoil * dt));
    body->AddImpulse({0, lift});
  }
  if (Cooldown == 170) ClearFrozenAxes();
}

void Bazooka::Fields(Bazooka& b, rd::FieldReader& f) {
  Shooter::Fields(b, f);
  f.Float("SpeedBull", &b.SpeedBull, -1e5f, 1e5f);
}

}  // namespace game
