#pragma once
// How a shape's inside is coloured (one colour or a linear gradient) and its outline.
#include "engine/core/math.h"

namespace rd {

struct Fill {
  Color color;              // the solid colour, or the gradient's colour at `from`
  bool gradient = false;
  Vec2 from, to;            // gradient axis, in the shape's own coordinates
  Color toColor;

  static constexpr Fill Solid(Color c) { return {c, false, {}, {}, c}; }
  static constexpr Fill Linear(Vec2 from, Color fromColor, Vec2 to, Color toColor) {
    return {fromColor, true, from, to, toColor};
  }
  // The colour at a point in the shape's coordinates; clamped beyond the axis ends.
  constexpr Color At(Vec2 p) const {
    if (!gradient) return color;
    Vec2 axis = to - from;
    float len2 = axis.LengthSquared();
    float t = len2 > 0 ? Clamp01(Dot(p - from, axis) / len2) : 0.f;
    return Lerp(color, toColor, t);
  }
};

// An outline drawn centred on the shape's edge; width in the shape's own units, 0 for none.
struct Outline {
  float width = 0;
  Color color{0, 0, 0, 1};
};

}  // namespace rd
