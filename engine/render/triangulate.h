#pragma once
// Splits a simple polygon (convex or not, either winding) into triangles by ear clipping.
#include <span>
#include <vector>

#include "engine/core/math.h"

namespace rd {

// Twice the signed area: positive for counter-clockwise points in a y-up frame.
float SignedArea2(std::span<const Vec2> points);

// Indices into points, three per triangle. Degenerate input (fewer than 3 points, zero area)
// gives none; a self-crossing polygon still gives a covering of sorts rather than nothing.
std::vector<int> Triangulate(std::span<const Vec2> points);

}  // namespace rd
