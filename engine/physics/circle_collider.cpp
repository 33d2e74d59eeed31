/*
 * Builds a circle collider's single disc from its radius, offset and the object's scale, and
 * rebuilds it when the radius changes.
 */
#include "engine/physics/circle_collider.h"
#include "engine/physics/setter_fields.h"

#include <cmath>

namespace rd {

void CircleCollider::SetRadius(float radius) {
  radius_ = radius;
  ShapeChanged();
}

bool CircleCollider::BuildShapes(Vec2 scale, std::vector<ShapeDesc>& out, std::string* error) const {
  if (!std::isfinite(radius_)) {
    *error = "circle radius is not a finite number";
    return false;
  }
  // A disc cannot stretch into an ellipse, so one factor serves both axes: radius 0.5 at scale (2,
  // -3) becomes 1.5.
  float s = std::max(std::fabs(scale.x), std::fabs(scale.y));
  // An infinite or NaN factor counts as 0, which leaves the smallest radius.
  float r = std::max(std::fabs(radius_) * (std::isfinite(s) ? s : 0.f), kMinShapeSize / 2);
  out.push_back(ShapeDesc::Circle({offset().x * scale.x, offset().y * scale.y}, r));
  return true;
}

void CircleCollider::Fields(CircleCollider& c, FieldReader& f) {
  Collider::Fields(c, f);
  ReadThroughSetter<CircleCollider, float>(f, "radius", c, &CircleCollider::radius, &CircleCollider::SetRadius);
}

}  // namespace rd
