#include "game/weapons/guns_beams/portal_gun.h"

#include "engine/core/field_reader.h"
#include "engine/core/game_object.h"
#include "engine/physics/rigid_body.h"
#include "game/arenas/hazards/portal.h"
#include "game/weapons/projectile_pool.h"

namespace game {

// The pair is the side's pool: its first object is SuperBullet1, its second SuperBullet2, each
// the other's way out.
void PortalGun::Start() {
  pullHandling_ = handling;
  handling = 0;  // the shape's push is replaced by the pull ahead of the gun
  Shooter::Start();
  rd::GameObject* pool = FindPool(world(), kWeaponNumber, isBlue);
  if (!pool || pool->children().size() < 2) return;
  SuperBullet1.Reset(pool->children()[0]);
  SuperBullet2.Reset(pool->children()[1]);
  Portal* first = SuperBullet1->GetComponent<Portal>();
  Portal* second = SuperBullet2->GetComponent<Portal>();
  if (first && second) {
    first->OtherPortal = SuperBullet2;
    second->OtherPortal = SuperBullet1;
  }
}

void PortalGun::WeaponStep() {
  if (rd::RigidBody* body = rb.get())
    body->AddForceAtPosition(direction * pullHandling_, body->position() + direction * kPullAhead);
}

void PortalGun::SpecialMove() {
  BulletSpeed.x = -Speed;
  rd::GameObject* portal = TimePortal ? SuperBullet1.get() : SuperBullet2.get();
  PlayClip(TimePortal ? PowerAbility2 : PowerAbility1);
  TimePortal = !TimePortal;
  Cooldown = kCooldown;
  if (!portal) return;
  MuzzleFlash();
  FireShot(*portal, 0, BulletSpeed);
}

void PortalGun::Fields(PortalGun& p, rd::FieldReader& f) {
  Shooter::Fields(p, f);
  f.String("PowerAbility1", &p.PowerAbility1).String("PowerAbility2", &p.PowerAbility2);
}

}  // namespace game
