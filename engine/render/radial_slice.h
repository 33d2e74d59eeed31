#pragma once
// The part of a box a radial fill shows: swept from startDegrees (0 = up, growing clockwise on a
// y-down screen) through amount * 360 degrees, the way a cooldown or a timer dial fills.
#include <vector>

#include "engine/core/math.h"
#include "engine/render/rect.h"

namespace rd {

// One outline from the box's centre along its edge; amount in (0, 1).
std::vector<Vec2> RadialSlice(Rect rect, float amount, float startDegrees, bool clockwise);
// The same as convex pieces of at most half a turn each.
std::vector<std::vector<Vec2>> RadialSlicePieces(Rect rect, float amount, float startDegrees, bool clockwise);

}  // namespace rd
