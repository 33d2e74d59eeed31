/*
 * Pushes a body upward for a few steps after this object touches ground or a bouncy surface, and
 * tells the fighter it has footing. Land starts the push, FixedUpdate applies it and counts its
 * steps.
 */
#include "game/duel/pied.h"

#include "engine/core/field_reader.h"
#include "engine/core/world.h"
#include "engine/physics/rigid_body.h"
#include "game/duel/player_direction.h"

namespace game {

namespace {

constexpr int kGroundContactSteps = 100;
constexpr float kBouncePush = 25;

}  // namespace

void Pied::Start() { rgPied.Reset(gameObject().GetComponent<rd::RigidBody>()); }

void Pied::Land(float pushSpeed) {
  jump.y = pushSpeed;
  TimeControll = 0;
  haut = true;
  // Refilled on landing and again on leaving, so the fighter's countdown runs from the last
  // contact.
  if (PlayerDirection* fighter = DirectionJoueur.get()) fighter->ColTime = kGroundContactSteps;
}

void Pied::OnCollisionEnter(const rd::Collision& c) {
  if (c.otherTag == "sol") Land(puissanceJump + 5.5f);
  else if (c.otherTag == "rebond") Land(kBouncePush);
}

void Pied::OnCollisionExit(const rd::Collision& c) {
  // Leaving a collider of any tag ends the push early.
  haut = false;
  if (c.otherTag != "sol" && c.otherTag != "rebond") return;
  if (PlayerDirection* fighter = DirectionJoueur.get()) fighter->ColTime = kGroundContactSteps;
}

void Pied::FixedUpdate() {
  if (haut)
    if (rd::RigidBody* body = rg.get())
      body->MovePosition(body->position() + jump * world().time().fixedDeltaTime);
  TimeControll += 1;
  // The counter keeps growing after this, so the push stays off until Land resets it.
  if (TimeControll == kPushSteps + 1) haut = false;
}

void Pied::Fields(Pied& p, rd::FieldReader& f) {
  f.Ref("rg", &p.rg).Float("puissanceJump", &p.puissanceJump, 0, 1000).Ref("DirectionJoueur", &p.DirectionJoueur);
}

}  // namespace game
