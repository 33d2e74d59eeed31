#pragma once
// What the computer fighter adds to its chase so that it does not throw itself away: it does not
// step off a ledge. A pure function of what the fighter sees, so the guard can be tried alone.
#include "engine/core/math.h"

namespace game {

// Cuts the part of `direction` that would carry the fighter over a drop: `groundAhead` tells
// whether there is ground under the point a step ahead on that side. Over a drop the fighter
// turns back toward the arena, and may still climb but not dive.
rd::Vec2 HoldAtLedge(rd::Vec2 direction, bool groundAhead);

}  // namespace game
