#pragma once
// A convex polygon of 3 to 8 corners around the offset. Points that do not make one are refused
// by SetPoints (returning the reason) and leave the collider as it was.
#include "engine/physics/collider.h"

namespace rd {

class FieldReader;

class PolygonCollider final : public Collider {
 public:
  static void Fields(PolygonCollider& c, FieldReader& f);

  PolygonCollider();
  const std::vector<Vec2>& points() const { return points_; }
  std::string SetPoints(std::vector<Vec2> points);

 protected:
  bool BuildShapes(Vec2 scale, std::vector<ShapeDesc>& out, std::string* error) const override;

 private:
  std::vector<Vec2> points_;
  float gap_ = 1;  // smallest corner distance, for the minimum size
};

}  // namespace rd
