/*
 * Alternates three star throws with one dash, chosen by the count in NumberShuriken. SpecialMove
 * sends a use to Throw, which raises the count, or to Dash, which sets it back to 0;
 * OnCooldownReady reads the same count to show the sign for the next move. The dash runs on its
 * own counter, FireCooldown, which WeaponStep takes down until EndDash undoes the changes.
 */
#include "game/weapons/stance_throw/shuriken.h"

#include "engine/core/field_reader.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/sprite_renderer.h"
#include "engine/services/services.h"
#include "game/weapons/projectile_pool.h"
#include "game/weapons/stance_throw/weapon_shape_fields.h"

namespace game {

namespace {

void Show(const rd::Handle<rd::GameObject>& o, bool shown) {
  if (rd::GameObject* object = o.get()) object->SetActive(shown);
}

}  // namespace

void Shuriken::Start() {
  TakeSideFromLayer(*this);
  WeaponBehaviour::Start();
  handlingFromLastStep = true;
}

void Shuriken::OnCooldownReady() {
  if (NumberShuriken < kThrowsBeforeDash) {
    if (rd::SpriteRenderer* sign = symboleUlt.get()) sign->SetEnabled(true);
  } else {
    Show(FireCooldownIndic, true);
  }
}

void Shuriken::WeaponStep() {
  // Counting from 120 down to 2 takes 118 steps; the last two steps to 0 change nothing else, and
  // at 0 the counter stays put.
  if (FireCooldown > 0 && --FireCooldown == 2) EndDash();
}

void Shuriken::SpecialMove() {
  // Dash overwrites this with 125, which outlasts the 118 steps of the dash, so the dash is over
  // before the cool-down is.
  Cooldown = kThrowCooldown;
  gesture.directionChosen = false;
  if (NumberShuriken < kThrowsBeforeDash) Throw();
  else Dash();
}

void Shuriken::Throw() {
  PlayClip(PowerAbility);
  if (rd::SpriteRenderer* sign = symboleUlt.get()) sign->SetEnabled(false);
  if (rd::GameObject* star = Montagne.get()) {
    const rd::Transform& at = gameObject().transform;
    RestartShot(*star, at.position(), at.rotation() + 180, Power * kThrowImpulse, ImpulseFrame::kWorld, isBlue);
    // The random torque can have either sign, so the star may spin either way; it is given after
    // the restart so that it acts on the new throw.
    if (auto* body = star->GetComponent<rd::RigidBody>())
      body->AddTorque(static_cast<float>(rd::Services::Of(world()).Stream("shuriken").Range(-200, 200)));
  }
  NumberShuriken += 1;
}

void Shuriken::Dash() {
  PlayClip(PowerAbilityUltime);
  Show(FireCooldownIndic, false);
  FireCooldown = kDashSteps;
  handlingScale = kDashFactor;
  Cooldown = kDashCooldown;
  Show(fire, true);
  SetOwnCollider(false);
  if (rd::GameObject* root = parts.root.get()) ghost_.Enter(*root, GhostMode::kInvisible);
  if (rd::RigidBody* body = rb.get()) body->AddImpulse(Power * kDashImpulse);
  NumberShuriken = 0;
}

// Reverses Dash: the ghost is left before the weapon's own collider comes back, the opposite order
// to going in.
void Shuriken::EndDash() {
  handlingScale = 1;
  Show(fire, false);
  ghost_.Exit();
  SetOwnCollider(true);
}

void Shuriken::SetOwnCollider(bool on) {
  if (rd::Collider* own = gameObject().GetComponent<rd::Collider>()) own->SetEnabled(on);
}

void Shuriken::Fields(Shuriken& s, rd::FieldReader& f) {
  ReadWeaponShapeFields(s, f);
  f.Ref("Montagne", &s.Montagne).Ref("fire", &s.fire).Ref("FireCooldownIndic", &s.FireCooldownIndic);
  f.Ref("symboleUlt", &s.symboleUlt).String("PowerAbility", &s.PowerAbility).String("PowerAbilityUltime", &s.PowerAbilityUltime);
}

}  // namespace game
