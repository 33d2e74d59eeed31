#pragma once
// An axis-aligned rectangle in screen pixels (y grows downwards), from its top-left corner.
#include <algorithm>

#include "engine/core/math.h"

namespace rd {

struct Rect {
  float x = 0, y = 0, w = 0, h = 0;

  constexpr float right() const { return x + w; }
  constexpr float bottom() const { return y + h; }
  constexpr Vec2 center() const { return {x + w * 0.5f, y + h * 0.5f}; }
  constexpr bool Contains(Vec2 p) const { return p.x >= x && p.x < x + w && p.y >= y && p.y < y + h; }
  constexpr bool empty() const { return w <= 0 || h <= 0; }
  constexpr bool operator==(const Rect&) const = default;

  // The overlap of two rectangles (empty, with w or h of 0, when they do not meet).
  constexpr Rect Intersect(const Rect& o) const {
    float l = std::max(x, o.x), t = std::max(y, o.y);
    float r = std::min(right(), o.right()), b = std::min(bottom(), o.bottom());
    return {l, t, std::max(0.f, r - l), std::max(0.f, b - t)};
  }
};

}  // namespace rd
