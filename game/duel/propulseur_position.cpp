/*
 * Counts the ground triggers being overlapped and lifts the object by a fixed amount per physics
 * step while time is positive and at least one overlap remains.
 */
#include "game/duel/propulseur_position.h"

#include "engine/core/transform.h"

namespace game {

namespace {

bool IsGround(const rd::Collision& c) { return c.otherTag == "sol" || c.otherTag == "rebond"; }

}  // namespace

void PropulseurPosition::OnTriggerEnter(const rd::Collision& c) {
  if (IsGround(c)) ++groundOverlaps_;
}

void PropulseurPosition::OnTriggerExit(const rd::Collision& c) {
  if (IsGround(c) && groundOverlaps_ > 0) --groundOverlaps_;
}

void PropulseurPosition::FixedUpdate() {
  // The countdown comes before the test, so a time of 3 lifts on two steps at most.
  if (time > -4) --time;
  if (time > 0 && groundOverlaps_ > 0) transform().Translate({0, kLiftPerStep});
}

}  // namespace game
