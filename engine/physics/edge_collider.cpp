/*
 * Holds a checked chain of points and turns it into one edge shape per segment. SetPoints keeps
 * the old chain when the new one is refused. BuildShapes applies offset and scale, passing the
 * smallest neighbour distance to SafeScale.
 */
#include "engine/physics/edge_collider.h"
#include "engine/physics/setter_fields.h"

#include <algorithm>
#include <cmath>

namespace rd {

EdgeCollider::EdgeCollider() : points_{{-0.5f, 0}, {0.5f, 0}} {}

std::string EdgeCollider::SetPoints(std::vector<Vec2> points, bool loop) {
  std::string problem = CheckChain(points, loop);
  if (!problem.empty()) return problem;
  points_ = std::move(points);
  loop_ = loop;
  // Needs points_ and loop_ already stored, and must precede ShapeChanged because BuildShapes
  // reads gap_.
  gap_ = NeighbourGap();
  ShapeChanged();
  return {};
}

// Only neighbours make segments, so only their distance limits how small the chain may get.
float EdgeCollider::NeighbourGap() const {
  float gap = INFINITY;
  size_t segments = loop_ ? points_.size() : points_.size() - 1;
  for (size_t i = 0; i < segments; ++i) gap = std::min(gap, Distance(points_[i], points_[(i + 1) % points_.size()]));
  return gap;
}

bool EdgeCollider::BuildShapes(Vec2 scale, std::vector<ShapeDesc>& out, std::string*) const {
  Vec2 s{SafeScale(scale.x, gap_), SafeScale(scale.y, gap_)};
  auto at = [&](size_t i) {
    Vec2 p = points_[i % points_.size()];
    return Vec2{(p.x + offset().x) * s.x, (p.y + offset().y) * s.y};
  };
  size_t segments = loop_ ? points_.size() : points_.size() - 1;
  // Four points make three segments, or four with loop, where at(4) wraps to point 0.
  for (size_t i = 0; i < segments; ++i) out.push_back(ShapeDesc::Edge(at(i), at(i + 1)));
  return true;
}

void EdgeCollider::Fields(EdgeCollider& c, FieldReader& f) {
  Collider::Fields(c, f);
  bool loop = c.loop();
  f.Bool("loop", &loop);
  ReadShapePoints(f, [&](std::vector<Vec2> p) { return c.SetPoints(std::move(p), loop); });
}

}  // namespace rd
