#pragma once
// A disc of radius around the offset; scaled by the larger of the two scale factors.
#include "engine/physics/collider.h"

namespace rd {

class FieldReader;

class CircleCollider final : public Collider {
 public:
  static void Fields(CircleCollider& c, FieldReader& f);

  float radius() const { return radius_; }
  void SetRadius(float radius);

 protected:
  bool BuildShapes(Vec2 scale, std::vector<ShapeDesc>& out, std::string* error) const override;

 private:
  float radius_ = 0.5f;
};

}  // namespace rd
