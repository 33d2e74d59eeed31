/*
 * Vets corner lists and packs good ones into ShapeDesc values. CheckPolygon and CheckChain return
 * a message, empty when the points pass, and PolygonDesc expects points that CheckPolygon has
 * already accepted. SafeScale takes a feature length, such as the one SmallestGap measures, and
 * keeps that feature from shrinking to nothing.
 */
#include "engine/physics/shape_desc.h"

#include <algorithm>
#include <cmath>

namespace rd {

namespace {

// Points closer than this would be merged by Box2D (and trip its checks).
constexpr float kMinGap = 0.6f * kMinShapeSize;
// In square world units. Corners far enough apart can still lie almost on one line and enclose
// less than this.
constexpr float kMinArea = 1e-6f;

bool AllFinite(const std::vector<Vec2>& points) {
  return std::all_of(points.begin(), points.end(),
                     [](Vec2 p) { return std::isfinite(p.x) && std::isfinite(p.y); });
}

// Shoelace sum, positive for counter-clockwise corners: the unit square (0,0), (1,0), (1,1), (0,1)
// adds 0 + 1 + 1 + 0 = 2, halved to 1.
float SignedArea(const std::vector<Vec2>& p) {
  float twice = 0;
  for (size_t i = 0; i < p.size(); ++i) twice += Cross(p[i], p[(i + 1) % p.size()]);
  return twice / 2;
}

}  // namespace

ShapeDesc ShapeDesc::Circle(Vec2 center, float radius) {
  ShapeDesc s;
  s.kind = Kind::kCircle;
  s.points[0] = center;
  s.count = 1;
  s.radius = radius;
  return s;
}

ShapeDesc ShapeDesc::Edge(Vec2 a, Vec2 b) {
  ShapeDesc s;
  s.kind = Kind::kEdge;
  s.points[0] = a;
  s.points[1] = b;
  s.count = 2;
  return s;
}

float SmallestGap(const std::vector<Vec2>& points) {
  if (points.size() < 2) return 0;
  float best = INFINITY;
  for (size_t i = 0; i < points.size(); ++i)
    for (size_t j = i + 1; j < points.size(); ++j) best = std::min(best, Distance(points[i], points[j]));
  return best;
}

std::string CheckPolygon(const std::vector<Vec2>& points) {
  size_t n = points.size();
  if (n < 3 || n > static_cast<size_t>(kMaxPolygonVertices))
    return "a polygon needs 3 to 8 points, got " + std::to_string(n);
  // Must come before the geometry tests: comparisons with NaN are false, so a NaN corner would
  // pass all of them.
  if (!AllFinite(points)) return "a polygon point is not a finite number";
  if (SmallestGap(points) < kMinGap) return "two polygon points lie on top of each other";
  float area = SignedArea(points);
  if (std::fabs(area) < kMinArea) return "the polygon has no area";
  // Lets either winding through; PolygonDesc turns clockwise corners round later.
  float sign = area > 0 ? 1.f : -1.f;
  for (size_t i = 0; i < n; ++i) {
    Vec2 e1 = points[(i + 1) % n] - points[i];
    Vec2 e2 = points[(i + 2) % n] - points[(i + 1) % n];
    float turn = Cross(e1, e2) * sign;
    // The cross product grows with both edge lengths, so scaling the limit by them tests the sine
    // of the turn, whatever the polygon's size.
    if (turn <= 1e-7f * e1.Length() * e2.Length())
      return "the polygon is not convex or has three points in a line (at point " + std::to_string((i + 1) % n) + ")";
  }
  return {};
}

std::string CheckChain(const std::vector<Vec2>& points, bool loop) {
  size_t need = loop ? 3 : 2;
  if (points.size() < need) return "an edge chain needs at least " + std::to_string(need) + " points";
  if (!AllFinite(points)) return "an edge point is not a finite number";
  // A loop also has the segment from the last point back to the first: 4 points make 4 segments,
  // or 3 when open.
  size_t segments = loop ? points.size() : points.size() - 1;
  for (size_t i = 0; i < segments; ++i)
    if (Distance(points[i], points[(i + 1) % points.size()]) < kMinGap)
      return "edge points " + std::to_string(i) + " and " + std::to_string((i + 1) % points.size()) +
             " lie on top of each other";
  return {};
}

ShapeDesc PolygonDesc(const std::vector<Vec2>& points) {
  ShapeDesc s;
  s.kind = ShapeDesc::Kind::kPolygon;
  s.count = static_cast<int>(std::min(points.size(), static_cast<size_t>(kMaxPolygonVertices)));
  std::copy_n(points.begin(), s.count, s.points.begin());
  if (SignedArea(points) < 0) std::reverse(s.points.begin(), s.points.begin() + s.count);
  return s;
}

float SafeScale(float scale, float gap) {
  // With gap 0.5 the least factor is 0.02, so a scale of 0.001 becomes 0.02 and -0.001 becomes
  // -0.02.
  float least = gap > 0 ? kMinShapeSize / gap : kMinShapeSize;
  if (!std::isfinite(scale)) return least;
  float size = std::max(std::fabs(scale), least);
  return scale < 0 ? -size : size;
}

}  // namespace rd
