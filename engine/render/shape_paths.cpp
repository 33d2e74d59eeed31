/*
 * Turns round shapes into lists of points. AppendArc samples one arc, and rounded rectangles and
 * capsules are arcs put one after another, with the straight sides arising between the end of one
 * and the start of the next.
 */
#include "engine/render/shape_paths.h"

#include <algorithm>
#include <cmath>

namespace rd {

void AppendArc(std::vector<Vec2>& out, Vec2 center, float radius, float from, float to,
               int segmentsPerTurn) {
  // A quarter turn at 30 segments per turn gives ceil(7.5) = 8 steps and 9 points. At least one
  // step keeps the division below valid for an empty arc.
  int steps = std::max(1, int(std::ceil(std::fabs(to - from) / (2 * kPi) * segmentsPerTurn)));
  for (int i = 0; i <= steps; ++i) {
    float t = from + (to - from) * float(i) / float(steps);
    out.push_back(center + Vec2{std::cos(t), std::sin(t)} * radius);
  }
}

std::vector<Vec2> CirclePath(Vec2 center, float radius, int segments) {
  std::vector<Vec2> out;
  out.reserve(size_t(segments));
  // Stops short of the full turn, so the first point is not repeated.
  for (int i = 0; i < segments; ++i) {
    float t = 2 * kPi * float(i) / float(segments);
    out.push_back(center + Vec2{std::cos(t), std::sin(t)} * radius);
  }
  return out;
}

std::vector<Vec2> RoundedRectPath(Rect r, float radius, int segmentsPerTurn) {
  // Corners can't overlap: 100 x 40 with radius 36 gets 20.
  radius = Clamp(radius, 0.f, std::min(r.w, r.h) * 0.5f);
  if (radius <= 0) return {{r.x, r.y}, {r.right(), r.y}, {r.right(), r.bottom()}, {r.x, r.bottom()}};
  std::vector<Vec2> out;
  float l = r.x + radius, t = r.y + radius, rt = r.right() - radius, b = r.bottom() - radius;
  // Corners in turn; with y down these angles run clockwise on screen.
  AppendArc(out, {l, t}, radius, kPi, 1.5f * kPi, segmentsPerTurn);
  AppendArc(out, {rt, t}, radius, 1.5f * kPi, 2 * kPi, segmentsPerTurn);
  AppendArc(out, {rt, b}, radius, 0, 0.5f * kPi, segmentsPerTurn);
  AppendArc(out, {l, b}, radius, 0.5f * kPi, kPi, segmentsPerTurn);
  return out;
}

std::vector<Vec2> CapsulePath(Vec2 a, Vec2 b, float radius, int segmentsPerTurn) {
  Vec2 axis = b - a;
  // When both ends coincide, the two half circles form a whole one.
  float angle = axis.LengthSquared() > 0 ? std::atan2(axis.y, axis.x) : 0.f;
  std::vector<Vec2> out;
  AppendArc(out, b, radius, angle - 0.5f * kPi, angle + 0.5f * kPi, segmentsPerTurn);
  AppendArc(out, a, radius, angle + 0.5f * kPi, angle + 1.5f * kPi, segmentsPerTurn);
  return out;
}

}  // namespace rd
