#include "engine/render/radial_slice.h"

#include <algorithm>
#include <cmath>

namespace rd {

namespace {

// Where a ray from the centre of a half-extent box leaves it; angle 0 = up, clockwise (y down).
Vec2 BoxEdge(Vec2 center, Vec2 half, float angle) {
  Vec2 dir{std::sin(angle), -std::cos(angle)};
  float tx = std::fabs(dir.x) > 1e-6f ? half.x / std::fabs(dir.x) : 1e30f;
  float ty = std::fabs(dir.y) > 1e-6f ? half.y / std::fabs(dir.y) : 1e30f;
  return center + dir * std::min(tx, ty);
}

}  // namespace

std::vector<Vec2> RadialSlice(Rect rect, float amount, float startDegrees, bool clockwise) {
  Vec2 c = rect.center(), half{rect.w * 0.5f, rect.h * 0.5f};
  float start = startDegrees * kDegToRad, sweep = amount * 2 * kPi * (clockwise ? 1.f : -1.f);
  // The boundary is straight between corners, so the start, the corners passed and the end
  // describe the slice exactly.
  std::vector<float> angles{start};
  float cornerAngles[] = {std::atan2(half.x, half.y), kPi - std::atan2(half.x, half.y),
                          kPi + std::atan2(half.x, half.y), 2 * kPi - std::atan2(half.x, half.y)};
  for (int lap = -1; lap <= 1; ++lap) {
    for (float a : cornerAngles) {
      float ca = a + float(lap) * 2 * kPi;
      float along = (ca - start) / sweep;
      if (along > 0 && along < 1) angles.push_back(ca);
    }
  }
  std::sort(angles.begin() + 1, angles.end(),
            [&](float x, float y) { return (x - start) / sweep < (y - start) / sweep; });
  angles.push_back(start + sweep);
  std::vector<Vec2> pts{c};
  for (float a : angles) pts.push_back(BoxEdge(c, half, a));
  return pts;
}

std::vector<std::vector<Vec2>> RadialSlicePieces(Rect rect, float amount, float startDegrees, bool clockwise) {
  if (amount <= 0.5f) return {RadialSlice(rect, amount, startDegrees, clockwise)};
  float second = startDegrees + (clockwise ? 180.f : -180.f);
  return {RadialSlice(rect, 0.5f, startDegrees, clockwise), RadialSlice(rect, amount - 0.5f, second, clockwise)};
}

}  // namespace rd
