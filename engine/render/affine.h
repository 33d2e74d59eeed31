#pragma once
// A 2D affine transform: p' = (a*x + c*y + tx, b*x + d*y + ty). Composes like matrices:
// (A * B).Apply(p) == A.Apply(B.Apply(p)).
#include <cmath>

#include "engine/core/math.h"

namespace rd {

struct Affine {
  float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  static constexpr Affine Translate(Vec2 t) { return {1, 0, 0, 1, t.x, t.y}; }
  static constexpr Affine Scale(Vec2 s) { return {s.x, 0, 0, s.y, 0, 0}; }
  static Affine Rotate(float radians) {
    float cs = std::cos(radians), sn = std::sin(radians);
    return {cs, sn, -sn, cs, 0, 0};
  }
  // Scale, then rotate, then move: the usual object placement.
  static Affine Trs(Vec2 t, float radians, Vec2 s) { return Translate(t) * Rotate(radians) * Scale(s); }

  constexpr Vec2 Apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  constexpr Vec2 ApplyVector(Vec2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
  constexpr Affine operator*(const Affine& o) const {
    return {a * o.a + c * o.b, b * o.a + d * o.b, a * o.c + c * o.d,
            b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
  }
  constexpr float Determinant() const { return a * d - b * c; }
  // How much lengths grow on average (for line widths and curve detail under a transform).
  float MeanScale() const { return std::sqrt(std::fabs(Determinant())); }
  Affine Inverse() const {
    float det = Determinant();
    if (std::fabs(det) < 1e-12f) return {};
    float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
    return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
  }
};

}  // namespace rd
