#pragma once
// Cuts a polyline into dashes along its length, for dashed and scrolling lines.
#include <vector>

#include "engine/core/math.h"

namespace rd {

struct Dash {
  std::vector<Vec2> points;
  float startAlong = 0, endAlong = 0;  // fractions of the whole line's length
};

// Dashes of dashLength separated by gapLength, the pattern shifted forward by offset (which
// may be any value; it wraps). A non-positive dash or gap length gives the whole line as one.
std::vector<Dash> CutDashes(const std::vector<Vec2>& points, float dashLength, float gapLength,
                            float offset);

}  // namespace rd
