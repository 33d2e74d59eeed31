/*
 * Counts overlapped ground colliders and raises the object while any remain and time is left.
 */
#include "game/duel/ground_lift.h"

#include "engine/core/transform.h"

namespace game {

namespace {

bool IsGround(const rd::Collision& c) { return c.otherTag == "sol" || c.otherTag == "rebond"; }

}  // namespace

void GroundLift::OnTriggerEnter(const rd::Collision& c) {
  if (IsGround(c)) ++groundOverlaps_;
}

void GroundLift::OnTriggerExit(const rd::Collision& c) {
  if (IsGround(c) && groundOverlaps_ > 0) --groundOverlaps_;
}

void GroundLift::FixedUpdate() {
  // Counting down first leaves 199 lifting steps of the 200, at most 99.5 units.
  if (time > -4) --time;
  if (time > 0 && groundOverlaps_ > 0) transform().Translate({0, kLiftPerStep});
}

}  // namespace game
