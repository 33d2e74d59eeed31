#pragma once
// Outlines of the round shapes as point lists, with a caller-chosen number of segments per full
// turn, so detail can follow the size a shape has on screen.
#include <vector>

#include "engine/core/math.h"
#include "engine/render/rect.h"

namespace rd {

// Appends the arc from angle `from` to `to` (radians, either direction), both ends included.
void AppendArc(std::vector<Vec2>& out, Vec2 center, float radius, float from, float to,
               int segmentsPerTurn);
std::vector<Vec2> CirclePath(Vec2 center, float radius, int segments);
std::vector<Vec2> RoundedRectPath(Rect rect, float radius, int segmentsPerTurn);
std::vector<Vec2> CapsulePath(Vec2 a, Vec2 b, float radius, int segmentsPerTurn);

}  // namespace rd
