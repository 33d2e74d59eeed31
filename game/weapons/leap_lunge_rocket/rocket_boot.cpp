#include "game/weapons/leap_lunge_rocket/rocket_boot.h"

#include "engine/audio/audio_source.h"
#include "engine/core/contact.h"
#include "engine/core/field_reader.h"
#include "engine/core/game_object.h"
#include "engine/physics/circle_collider.h"
#include "engine/physics/point_force.h"
#include "engine/physics/rigid_body.h"
#include "game/duel/leg.h"
#include "game/weapons/attach_weapon.h"
#include "game/weapons/dash_effects.h"
#include "game/weapons/projectile_pool.h"
#include "game/weapons/weapon_effect_helpers.h"

namespace game {

void RocketBoot::Start() {
  TakeSideFromLayer(*this);
  if (!source) source.Reset(gameObject().GetComponent<rd::AudioSource>());
  WeaponBehaviour::Start();
  freezeAbove = kAimFrozenFrom - 1;
  handling = 0;  // the boots follow the legs, no stick pushes them
  if (!vite) vite.Reset(parts.legs[0] ? parts.legs[0]->GetComponent<Leg>() : nullptr);
  if (!vite2) vite2.Reset(parts.legs[1] ? parts.legs[1]->GetComponent<Leg>() : nullptr);
  SwingLegs(true);
  // The blast stays where it went off, not with the foot.
  if (rd::GameObject* blast = ExplosionYoyo.get()) {
    SetUpKnockBack(blast->GetComponent<rd::PointForce>(), blast->GetComponent<rd::CircleCollider>(), kKnockBackStrength,
                   kKnockBackRadius);
    blast->SetParent(&EffectsHolder(world(), isBlue), true);
    blast->transform.SetLocalScale({1, 1});  // its reach is the data's, not shrunk with the boot's art
    blast->SetActive(false);
  }
}

void RocketBoot::OnDisable() {
  GoOn = false;
  ShowEffect(Propulse, false);
  SwingLegs(false);
}

// The first boot to start takes the legs over and saves their own speed; the second finds them
// taken and leaves them be. So the legs get their own speed back, never the boots'.
void RocketBoot::SwingLegs(bool fast) {
  Leg* legs[2] = {vite.get(), vite2.get()};
  if (fast == swinging_) return;
  if (fast) {
    for (Leg* leg : legs)
      if (leg && leg->revSpeed == kLegSwing) return;
    for (int i = 0; i < 2; ++i) baseSwing_[i] = legs[i] ? legs[i]->revSpeed : 0;
  }
  swinging_ = fast;
  for (int i = 0; i < 2; ++i)
    if (legs[i]) legs[i]->revSpeed = fast ? kLegSwing : baseSwing_[i];
}

void RocketBoot::SpecialMove() {
  PlayClip(PowerAbility);
  gesture.directionChosen = false;
  yoyoPower = kYoyoPowerSteps;
  Cooldown = kCooldown;
  if (rd::RigidBody* body = rb.get()) body->AddImpulse({0, kick});
  GoOn = true;
}

void RocketBoot::WeaponStep() {
  --yoyoPower;
  if (Cooldown <= 0) GoOn = false;
  ShowEffect(Propulse, GoOn);
}

void RocketBoot::OnCollisionEnter(const rd::Collision&) {
  if (!GoOn) return;
  GoOn = false;
  Explode();
}

void RocketBoot::Explode() {
  rd::GameObject* blast = ExplosionYoyo.get();
  if (!blast || blast->activeSelf()) return;  // one still going is left to run out
  PlayClip(PowerAbilityExplosion);
  RestartShot(*blast, gameObject().transform.position(), gameObject().transform.rotation(), {}, ImpulseFrame::kWorld,
              isBlue);
}

void RocketBoot::Fields(RocketBoot& b, rd::FieldReader& f) {
  f.Ref("ExplosionYoyo", &b.ExplosionYoyo).Ref("Propulse", &b.Propulse).Float("kick", &b.kick, 0, 1000);
  f.String("PowerAbility", &b.PowerAbility).String("PowerAbilityExplosion", &b.PowerAbilityExplosion);
  f.Ref("positionCenter", &b.positionCenter).Ref("positionDirection", &b.positionDirection);
}

}  // namespace game
