/*
 * Rights a body part in a loop over physics steps: each step turns the body at the speed found in
 * the step before, then derives the next speed from the current tilt. While stun is 1 or more, the
 * turn is skipped and stun decays instead.
 */
#include "game/duel/balance.h"

#include <cmath>

#include "engine/core/field_reader.h"
#include "engine/core/world.h"
#include "engine/physics/rigid_body.h"

namespace game {

namespace {

// Negative, so the turn runs against the tilt.
constexpr float kRightingGain = -5000;

}  // namespace

void Balance::Start() {
  if (!rb2D) rb2D.Reset(gameObject().GetComponent<rd::RigidBody>());
}

void Balance::FixedUpdate() {
  rd::RigidBody* body = rb2D.get();
  if (!body) return;
  if (stun < 1) body->MoveRotation(body->rotation() + revSpeed * world().time().fixedDeltaTime);
  else stun = (stun - 1) / 1.1f;
  float tilt = rd::WrapDegrees(body->rotation());
  // Half the angle keeps the pull growing up to 180 degrees; the full angle's sine would weaken
  // past 90.
  rot = std::sin(tilt * rd::kDegToRad / 2);
  revSpeed = rot * kRightingGain;
}

void Balance::Fields(Balance& e, rd::FieldReader& f) {
  f.Ref("rb2D", &e.rb2D);
}

}  // namespace game
