/*
 * Holds a validated polygon and turns it into one shape description, scaled and offset, when
 * shapes are built.
 */
#include "engine/physics/polygon_collider.h"
#include "engine/physics/setter_fields.h"

namespace rd {

PolygonCollider::PolygonCollider() : points_{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}} {}

// Validation comes first, so a refused list leaves points_ and gap_ untouched; gap_ must be
// updated before ShapeChanged because BuildShapes reads it.
std::string PolygonCollider::SetPoints(std::vector<Vec2> points) {
  std::string problem = CheckPolygon(points);
  if (!problem.empty()) return problem;
  points_ = std::move(points);
  gap_ = SmallestGap(points_);
  ShapeChanged();
  return {};
}

bool PolygonCollider::BuildShapes(Vec2 scale, std::vector<ShapeDesc>& out, std::string*) const {
  Vec2 s{SafeScale(scale.x, gap_), SafeScale(scale.y, gap_)};
  std::vector<Vec2> scaled;
  // The offset is scaled too: corner 0.5 with offset 1 at scale 2 lands at 3.
  for (Vec2 p : points_) scaled.push_back({(p.x + offset().x) * s.x, (p.y + offset().y) * s.y});
  out.push_back(PolygonDesc(scaled));
  return true;
}

void PolygonCollider::Fields(PolygonCollider& c, FieldReader& f) {
  Collider::Fields(c, f);
  ReadShapePoints(f, [&](std::vector<Vec2> p) { return c.SetPoints(std::move(p)); });
}

}  // namespace rd
