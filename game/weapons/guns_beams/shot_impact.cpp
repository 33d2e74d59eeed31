/*
 * Contacts only raise a flag; FixedUpdate turns it into the spent state, and OnEnable undoes that
 * state so a pooled shot can be reused.
 */
#include "game/weapons/guns_beams/shot_impact.h"

#include "engine/core/field_reader.h"
#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"

namespace game {

void ShotImpact::OnEnable() {
  spent = hit_ = false;
  SetWhole(true);
}

void ShotImpact::FixedUpdate() {
  if (!spent && hit_) Spend();
  // Also runs on the step that spends the shot: left_ goes from 15 to 14 at once, so the object
  // hides 14 steps later.
  if (spent && --left_ <= 0) gameObject().SetActive(false);
}

void ShotImpact::Spend() {
  spent = true;
  left_ = kBurstSteps;
  if (auto* body = gameObject().GetComponent<rd::RigidBody>()) body->SetVelocity({0, 0});
  SetWhole(false);
}

void ShotImpact::SetWhole(bool whole) {
  for (rd::Collider* c : gameObject().GetComponents<rd::Collider>()) c->SetEnabled(whole);
  for (const auto& part : drawing)
    if (rd::GameObject* o = part.get()) o->SetActive(whole);
}

void ShotImpact::Fields(ShotImpact& s, rd::FieldReader& f) { f.RefList("drawing", &s.drawing); }

}  // namespace game
