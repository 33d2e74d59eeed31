#pragma once
// A vector sprite: shapes in its own units (world units, y up, centred on its box), the box size
// and the pivot, the point of the box (0..1 fractions) that sits on the object's position.
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/fill.h"

namespace rd {

enum class ShapeKind { kPolygon, kCircle, kCapsule, kPolyline, kRect };

struct SpriteShape {
  ShapeKind kind = ShapeKind::kPolygon;
  std::vector<Vec2> points;  // polygon and polyline points; capsule ends; circle / rect centre
  Vec2 size;                 // rect
  float radius = 0;          // circle, capsule; rect corner
  float width = 0;           // polyline
  bool closed = false;       // polyline
  Fill fill;                 // polyline: fill.color is the line colour
  Outline outline;
  bool tinted = true;        // false keeps the drawn colours under a tint (eyes, highlights)
};

struct Sprite {
  std::string name;
  Vec2 size{1, 1};
  Vec2 pivot{0.5f, 0.5f};
  std::vector<SpriteShape> shapes;

  // Where the pivot lies in shape coordinates.
  Vec2 PivotPoint() const { return {(pivot.x - 0.5f) * size.x, (pivot.y - 0.5f) * size.y}; }
};

}  // namespace rd
