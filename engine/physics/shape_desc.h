#pragma once
// One Box2D shape as a collider describes it, checked before Box2D sees it (Box2D aborts the
// process on a degenerate shape).
#include <array>
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace rd {

// Nothing a collider builds is smaller than this (world units), whatever its scale.
constexpr float kMinShapeSize = 0.01f;
constexpr int kMaxPolygonVertices = 8;

struct ShapeDesc {
  enum class Kind { kCircle, kPolygon, kEdge };
  Kind kind = Kind::kCircle;
  std::array<Vec2, kMaxPolygonVertices> points{};  // polygon corners, edge ends, circle centre
  int count = 0;
  float radius = 0;

  static ShapeDesc Circle(Vec2 center, float radius);
  static ShapeDesc Edge(Vec2 a, Vec2 b);
};

// "" when points make a polygon Box2D accepts: 3 to 8 distinct corners forming a convex shape
// with no three in a line and a real area; otherwise what is wrong with it.
std::string CheckPolygon(const std::vector<Vec2>& points);
// "" when points make an edge chain: at least 2 points, no two neighbours on top of each other.
std::string CheckChain(const std::vector<Vec2>& points, bool loop);
// Shortest distance between any two of points (0 for fewer than 2).
float SmallestGap(const std::vector<Vec2>& points);
// The polygon shape for checked corners, wound counter-clockwise.
ShapeDesc PolygonDesc(const std::vector<Vec2>& points);
// Grows a scale factor away from zero so that a feature of length gap stays at least
// kMinShapeSize long; keeps the sign (mirroring).
float SafeScale(float scale, float gap);

}  // namespace rd
