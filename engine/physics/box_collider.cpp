/*
 * Builds a box collider's single polygon from its size, offset and the object's scale; a new size
 * goes through SetSize, so a live collider is rebuilt at once.
 */
#include "engine/physics/box_collider.h"
#include "engine/physics/setter_fields.h"

#include <cmath>

namespace rd {

void BoxCollider::SetSize(Vec2 size) {
  size_ = size;
  ShapeChanged();
}

bool BoxCollider::BuildShapes(Vec2 scale, std::vector<ShapeDesc>& out, std::string* error) const {
  if (!std::isfinite(size_.x) || !std::isfinite(size_.y)) {
    *error = "box size is not a finite number";
    return false;
  }
  // The absolute value lets a negative size or a mirrored scale still give a positive half width.
  float hx = std::fabs(size_.x * SafeScale(scale.x, std::fabs(size_.x))) / 2;
  float hy = std::fabs(size_.y * SafeScale(scale.y, std::fabs(size_.y))) / 2;
  // A zero size ends up as a very thin box instead of a polygon without area.
  hx = std::max(hx, kMinShapeSize / 2);
  hy = std::max(hy, kMinShapeSize / 2);
  Vec2 c{offset().x * scale.x, offset().y * scale.y};
  out.push_back(PolygonDesc({c + Vec2{-hx, -hy}, c + Vec2{hx, -hy}, c + Vec2{hx, hy}, c + Vec2{-hx, hy}}));
  return true;
}

void BoxCollider::Fields(BoxCollider& c, FieldReader& f) {
  Collider::Fields(c, f);
  ReadThroughSetter<BoxCollider, Vec2>(f, "size", c, &BoxCollider::size, &BoxCollider::SetSize);
}

}  // namespace rd
