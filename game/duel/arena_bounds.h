#pragma once
// Where the arena's solid ground lies, for the two rules that need to know when a fighter has
// left it: the round is called as soon as a fighter has clearly fallen off, and the camera stays
// on the arena instead of following a fighter down into empty sky.
#include <optional>

#include "engine/core/math.h"

namespace rd {
class World;
}

namespace game {

struct ArenaBounds {
  float left = 0, right = 0;  // the ground's horizontal extent
  float bottom = 0;           // the underside of the lowest ground piece
  float floor = 0;            // the top of the lowest piece: the lowest place to stand
  float top = 0;              // the top of the highest one

  // Below the lowest ground by this much, a fighter is out: nothing is left to land on.
  static constexpr float kFallMargin = 2.f;
  bool FallenOut(rd::Vec2 p) const { return p.y < bottom - kFallMargin; }
  // The point the camera may follow: over the ground, never below the lowest place to stand.
  rd::Vec2 Clamp(rd::Vec2 p) const;
};

// The extent of every active ground and terrain piece (the Ground and Terrain layers) at this moment; none
// when the scene has no arena.
std::optional<ArenaBounds> MeasureArena(rd::World& world);

}  // namespace game
