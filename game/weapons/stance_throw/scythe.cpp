/*
 * Opens a circular field at the blade, closes it step by step and makes the fighter a ghost for
 * part of that time. SpecialMove starts both effects and sets the cool-down, which then serves as
 * their clock: WeaponStep compares it with the two limits. The field's size is kept in its circle
 * collider, so each step reads the radius back, shrinks it and writes it again.
 */
#include "game/weapons/stance_throw/scythe.h"

#include <algorithm>

#include "engine/core/field_reader.h"
#include "engine/core/game_object.h"
#include "engine/physics/circle_collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/sprite_renderer.h"
#include "game/weapons/stance_throw/weapon_shape_fields.h"

namespace game {

void Scythe::Start() {
  TakeSideFromLayer(*this);
  WeaponBehaviour::Start();
  handlingFromLastStep = true;
  usedColour = kUsedBlack;
}

void Scythe::SpecialMove() {
  PlayClip(PowerAbility);
  Cooldown = kCooldown;
  gesture.directionChosen = false;
  if (rd::GameObject* field = ObjectEnvoi.get()) {
    // The field is moved before it is shown, so it does not appear where the last use left it.
    FollowBlade();
    field->transform.SetRotation(gameObject().transform.rotation());
    field->SetActive(true);
    SetFieldRadius(kFieldRadius);
  }
  if (rd::GameObject* root = parts.root.get()) ghost_.Enter(*root, GhostMode::kTranslucent, "arme");
}

void Scythe::WeaponStep() {
  if (Cooldown > kFieldUntil) {
    // After 93 steps, 15 - 93 × 0.16 leaves 0.12; the next step would give -0.04, which
    // SetFieldRadius holds at 0, as it does for the steps that remain.
    SetFieldRadius(fieldRadius() - kFieldShrink);
    FollowBlade();
  }
  if (Cooldown == kGhostUntil) ghost_.Exit();
}

float Scythe::fieldRadius() const {
  rd::GameObject* field = ObjectEnvoi.get();
  auto* circle = field ? field->GetComponent<rd::CircleCollider>() : nullptr;
  return circle ? circle->radius() : 0;
}

// Our circles take the radius's size whatever its sign, so the field stops at zero.
void Scythe::SetFieldRadius(float radius) {
  rd::GameObject* field = ObjectEnvoi.get();
  auto* circle = field ? field->GetComponent<rd::CircleCollider>() : nullptr;
  if (!circle) return;
  radius = std::max(radius, 0.f);
  circle->SetRadius(radius);
  if (rd::GameObject* drawing = fieldDrawing.get()) drawing->transform.SetLocalScale({2 * radius, 2 * radius});
}

void Scythe::FollowBlade() {
  rd::GameObject* field = ObjectEnvoi.get();
  if (!field) return;
  const rd::Vec2 at = gameObject().transform.position();
  field->transform.SetPosition(at);
  // The body is moved along with the transform so that physics and drawing have the field in the
  // same place.
  if (auto* body = field->GetComponent<rd::RigidBody>()) body->SetPosition(at);
}

void Scythe::Fields(Scythe& s, rd::FieldReader& f) {
  ReadWeaponShapeFields(s, f);
  f.Ref("ObjectEnvoi", &s.ObjectEnvoi).Ref("fieldDrawing", &s.fieldDrawing).Ref("symboleUlt", &s.ImageIsReady);
  f.String("PowerAbility", &s.PowerAbility);
}

}  // namespace game
