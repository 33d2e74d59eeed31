/*
 * Steers an arrow along its velocity while it flies and retires it after a contact.
 * OnCollisionEnter starts the countdown that FixedUpdate runs down to Vanish, and OnEnable clears
 * that state for the next flight.
 */
#include "game/weapons/bow_thrown_ink/arrow.h"

#include <cmath>

#include "engine/core/field_reader.h"
#include "engine/core/game_object.h"
#include "engine/physics/rigid_body.h"

namespace game {

void Arrow::OnEnable() {
  HasTouch = false;
  TimeDestroy = 0;
  if (!rb) rb.Reset(gameObject().GetComponent<rd::RigidBody>());
  if (rd::RigidBody* body = rb.get()) body->SetConstraints(rd::kFreezeNone);
}

void Arrow::FixedUpdate() {
  // Without a contact the counter starts at 0 and runs negative, so it cannot reach 1.
  if (--TimeDestroy == 1) {
    Vanish();
    return;
  }
  rd::RigidBody* body = rb.get();
  if (HasTouch || !body) return;
  const rd::Vec2 v = body->velocity();
  if (v.LengthSquared() < 1e-6f) return;  // no heading to take at rest
  // A velocity of (0, 5) is a heading of 90 degrees; with angleRot 45 the body is turned to 45.
  body->SetRotation(std::atan2(v.y, v.x) * 180 / static_cast<float>(M_PI) - angleRot);
}

void Arrow::OnCollisionEnter(const rd::Collision&) {
  HasTouch = true;
  if (TimeDestroy < 1) TimeDestroy = kStuckSteps;  // a second hit while stuck keeps the countdown
  if (rd::RigidBody* body = rb.get()) body->SetFreezeRotation(true);
}

void Arrow::Vanish() {
  if (rd::RigidBody* body = rb.get()) body->SetConstraints(rd::kFreezeNone);
  // A burst that is still showing is left where it is.
  if (rd::GameObject* burst = shootExplosion.get(); burst && !burst->activeInHierarchy()) {
    burst->transform.SetPosition(gameObject().transform.position());
    burst->SetActive(true);
  }
  gameObject().SetActive(false);
}

void Arrow::Fields(Arrow& a, rd::FieldReader& f) {
  f.Ref("rb", &a.rb).Float("angleRot", &a.angleRot, -360, 360).Ref("shootExplosion", &a.shootExplosion);
}

}  // namespace game
