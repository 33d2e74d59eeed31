#pragma once
// What the computer fighter adds to its chase so that it does not throw itself away: it does not
// step off a ledge into a drop, it leaps a gap it can clear, and it does not walk into a blade it
// cannot beat. Pure functions of what the fighter sees, so each guard can be tried alone.
#include "engine/core/math.h"

namespace game {

// What the fighter sees on the side it chases toward.
struct LedgeView {
  bool groundAhead = true;    // ground under the point a step ahead
  bool landingAhead = false;  // past a drop, ground within a leap
  bool canClimb = false;      // its feet touched ground lately, so it may still steer upward
};

// Cuts the part of `direction` that would carry the fighter over a drop. Over a gap it can clear
// (ground within a leap, and the feet lately on the ground) it leaps across, as much up as
// across; over a drop it cannot clear it turns back toward the arena, and may climb but not dive.
rd::Vec2 HoldAtLedge(rd::Vec2 direction, const LedgeView& view);

// A hop up and across toward `side` (+1 right, -1 left), over what holds the fighter back.
rd::Vec2 HopOver(float side);

// What the fighter sees of the opponent's weapon.
struct BladeView {
  bool bladeAhead = false;     // an opponent's weapon in the space its torso and legs step into next
  bool strikeInReach = false;  // its own hand, and the weapon in it, already at the opponent's body
};

// A blade it cannot beat is one in its way while its own weapon is still short of the opponent: a
// held blade touching a leg costs health however slowly it moves, so the fighter steps back out
// of its reach instead of walking on. With its own weapon at the opponent it presses on.
rd::Vec2 KeepOffBlade(rd::Vec2 direction, const BladeView& view);

}  // namespace game
