/*
 * Turns the knife's special move into thrown slashes and keeps count of them. SpecialMove spends a
 * use, starts the slash through ThrowSlash and picks the short or the long cool-down; WeaponStep
 * gives the blade its side colour back once that has run out. The slash is one reused object: its
 * TeleportKnife hides it when done, and ThrowSlash only throws it while it is hidden.
 */
#include "game/weapons/stance_throw/knife.h"

#include "engine/core/field_reader.h"
#include "engine/core/game_object.h"
#include "engine/physics/circle_collider.h"
#include "engine/physics/point_force.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/particle_emitter.h"
#include "engine/render/sprite_renderer.h"
#include "game/weapons/projectile_pool.h"
#include "game/weapons/stance_throw/teleport_knife.h"
#include "game/weapons/stance_throw/weapon_shape_fields.h"
#include "game/weapons/weapon_effect_helpers.h"

namespace game {

void Knife::Start() {
  TakeSideFromLayer(*this);
  WeaponBehaviour::Start();
  handling = 0;
  // Above 149 means a cool-down of 150 or more, so the aim holds for the first part of the
  // 250-step rest but not in the 20-step gaps.
  freezeAbove = kAimHeldFrom - 1;
  SetUpKnockBack(KnockBack.get(), KnockBackTaille.get(), kKnockBackStrength, kKnockBackRadius);
  if (rd::GameObject* slash = SliceKnife.get())
    if (auto* teleport = slash->GetComponent<TeleportKnife>()) {
      if (!teleport->PointToChange) teleport->PointToChange = parts.root;
      if (!teleport->Corps) teleport->Corps.Reset(FighterParts::Body(parts.torso));
    }
}

void Knife::WeaponStep() {
  if (rd::SpriteRenderer* sprite = knifeSprite.get(); sprite && Cooldown <= 0) sprite->color = isBlue ? readyBlue : readyRed;
}

void Knife::SpecialMove() {
  if (rd::ParticleEmitter* fx = effectSkill.get()) {
    fx->gameObject().SetActive(true);
    fx->Play();
  }
  PlayClip(PowerAbility);
  ThrowSlash();
  gesture.directionChosen = false;
  Cooldown = kSlashCooldown;
  // Uses one and two leave here with a cool-down of 20; the third brings the count to 3, turns the
  // blade white, replaces the 20 with 250 and starts the count again.
  if (++numberOfUlt < kSlashesBeforeRest) return;
  if (rd::SpriteRenderer* sprite = knifeSprite.get()) sprite->color = kUsedWhite;
  Cooldown = kRestCooldown;
  numberOfUlt = 0;
}

void Knife::ThrowSlash() {
  rd::GameObject* slash = SliceKnife.get();
  if (!slash || slash->activeInHierarchy()) return;
  const rd::Transform& at = gameObject().transform;
  RestartShot(*slash, at.position(), at.rotation(), Power * kSlashImpulse, ImpulseFrame::kWorld, isBlue);
}

void Knife::Fields(Knife& k, rd::FieldReader& f) {
  ReadWeaponShapeFields(k, f);
  f.Ref("SliceKnife", &k.SliceKnife).Ref("effectSkill", &k.effectSkill).Ref("knifeSprite", &k.knifeSprite);
  f.Ref("KnockBack", &k.KnockBack).Ref("KnockBackTaille", &k.KnockBackTaille).String("PowerAbility", &k.PowerAbility);
}

}  // namespace game
