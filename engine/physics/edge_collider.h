#pragma once
// A chain of line segments through points (closed when loop), colliding on both sides. Points
// that do not make a chain are refused by SetPoints (returning the reason).
#include "engine/physics/collider.h"

namespace rd {

class FieldReader;

class EdgeCollider final : public Collider {
 public:
  static void Fields(EdgeCollider& c, FieldReader& f);

  EdgeCollider();
  const std::vector<Vec2>& points() const { return points_; }
  std::string SetPoints(std::vector<Vec2> points, bool loop = false);
  bool loop() const { return loop_; }

 protected:
  bool BuildShapes(Vec2 scale, std::vector<ShapeDesc>& out, std::string* error) const override;

 private:
  float NeighbourGap() const;
  std::vector<Vec2> points_;
  bool loop_ = false;
  float gap_ = 1;
};

}  // namespace rd
