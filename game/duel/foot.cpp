/*
 * Turns a foot's contact with ground or a bouncy surface into a short upward push on the body in
 * rg. Landing starts the push, physics steps carry it out, and leaving a contact or running out of
 * steps ends it. Landing and leaving also refresh the fighter's ground-contact counter.
 */
#include "game/duel/foot.h"

#include "engine/core/field_reader.h"
#include "engine/core/world.h"
#include "engine/physics/rigid_body.h"
#include "game/duel/player_direction.h"

namespace game {

namespace {

constexpr int kGroundContactSteps = 100;
constexpr float kBouncePush = 25;

}  // namespace

void Foot::Start() { rgFoot.Reset(gameObject().GetComponent<rd::RigidBody>()); }

void Foot::Land(float pushSpeed) {
  jump.y = pushSpeed;
  TimeControl = 0;
  pushingUp = true;
  if (PlayerDirection* fighter = DirectionPlayer.get()) fighter->ColTime = kGroundContactSteps;
}

void Foot::OnCollisionEnter(const rd::Collision& c) {
  if (c.otherTag == "sol") Land(jumpPower + 5.5f);
  else if (c.otherTag == "rebond") Land(kBouncePush);
}

void Foot::OnCollisionExit(const rd::Collision& c) {
  // Comes before the tag test, so losing contact with anything ends the push.
  pushingUp = false;
  if (c.otherTag != "sol" && c.otherTag != "rebond") return;
  if (PlayerDirection* fighter = DirectionPlayer.get()) fighter->ColTime = kGroundContactSteps;
}

void Foot::FixedUpdate() {
  if (pushingUp)
    if (rd::RigidBody* body = rg.get())
      body->MovePosition(body->position() + jump * world().time().fixedDeltaTime);
  TimeControl += 1;
  // Tested after the move, so an uninterrupted push lasts kPushSteps + 1 moves.
  if (TimeControl == kPushSteps + 1) pushingUp = false;
}

void Foot::Fields(Foot& p, rd::FieldReader& f) {
  f.Ref("rg", &p.rg).Float("puissanceJump", &p.jumpPower, 0, 1000).Ref("DirectionJoueur", &p.DirectionPlayer);
}

}  // namespace game
