/*
 * Throws pooled bombs and sets off a reusable blast where each one vanishes. Bomb takes a free
 * shot and restarts it; on that bomb BombFuse hurries the fuse at contacts and, on being disabled,
 * moves the blast there and switches it on; BombBlast then grows, holds and hides itself by
 * counting steps.
 */
#include "game/weapons/guns_beams/bomb.h"

#include <algorithm>

#include "engine/audio/audio_source.h"
#include "engine/core/field_reader.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/particle_emitter.h"
#include "game/core/layer.h"
#include "game/duel/shield_lifetime.h"
#include "game/weapons/attach_weapon.h"
#include "game/weapons/projectile_pool.h"

namespace game {

void Bomb::SpecialMove() {
  Cooldown = kCooldown;
  PlayClip(PowerAbility);
  rd::GameObject* pool = FindPool(world(), kWeaponNumber, isBlue);
  rd::GameObject* bomb = pool ? TakeFreeShot(*pool) : nullptr;
  // With no free bomb the cooldown and the sound are already spent, but there is no recoil.
  if (!bomb) return;
  BulletSpeed.x = Speed;
  const rd::Transform& at = gameObject().transform;
  RestartShot(*bomb, at.position(), at.rotation(), Power * Speed, ImpulseFrame::kWorld, isBlue);
  if (auto* body = bomb->GetComponent<rd::RigidBody>()) body->AddTorque(Speed * 2);
  Recoil(0.5f);
}

// The blast leaves the bomb the first time it is lit, for the side's effects: hidden with the
// bomb it could never outlast it.
void BombFuse::Start() {
  rd::GameObject* blast = Explosion.get();
  if (!blast || blast->parent() != &gameObject()) return;
  const bool blue = gameObject().layer() != LayerNumber(Layer::RedWeapon);
  blast->SetParent(&EffectsHolder(world(), blue), true);
}

void BombFuse::OnCollisionEnter(const rd::Collision& c) {
  // Both layer and tag must match to be spared. Each other contact multiplies again: a time of 10
  // becomes 30, then 90.
  if (c.otherLayer == LayerNumber(Layer::Ground) && c.otherTag == "sol") return;
  if (auto* fuse = gameObject().GetComponent<DestroyInTime>()) fuse->time *= kContactSpeedUp;
}

void BombFuse::OnDisable() {
  // One explosion at most per enabling, and none when the bomb is being destroyed rather than
  // hidden.
  if (!lit_ || gameObject().destroying()) return;
  lit_ = false;
  if (rd::GameObject* effects = world().Find("SoundEffect", true))
    if (auto* source = effects->GetComponent<rd::AudioSource>()) {
      source->SetClip(PowerAbilityEXPLOSE);
      source->SetVolume(1);
      source->Play();
    }
  rd::GameObject* blast = Explosion.get();
  if (!blast || blast->destroying()) return;
  blast->SetActive(false);  // a blast still running starts over here
  // Placed while inactive, so that the blast starts at the bomb's spot and not where it last went
  // off.
  blast->transform.SetPosition(transform().position());
  blast->transform.SetRotation(0);
  blast->SetActive(true);
}

void BombBlast::OnEnable() {
  age = 0;
  size_.Set(gameObject(), 1);
  for (rd::Collider* c : gameObject().GetComponentsInChildren<rd::Collider>(true)) c->SetEnabled(true);
  for (rd::ParticleEmitter* e : gameObject().GetComponentsInChildren<rd::ParticleEmitter>(true)) e->Restart();
}

void BombBlast::FixedUpdate() {
  ++age;
  // With the defaults, age 4 gives 0.5 and twice the size, age 8 and later three times, until age
  // 24 hides it. The inner max keeps the division from zero.
  const float grown = std::min(1.f, float(age) / float(std::max(1, growSteps)));
  size_.Set(gameObject(), 1 + (maxScale - 1) * grown);
  if (age >= lifeSteps) gameObject().SetActive(false);
}

void BombFuse::Fields(BombFuse& b, rd::FieldReader& f) {
  f.Ref("Explosion", &b.Explosion).String("PowerAbilityEXPLOSE", &b.PowerAbilityEXPLOSE);
}

void BombBlast::Fields(BombBlast& b, rd::FieldReader& f) {
  f.Int("growSteps", &b.growSteps, 1, 1000).Int("lifeSteps", &b.lifeSteps, 1, 10000).Float("maxScale", &b.maxScale, 1, 20);
}

}  // namespace game
