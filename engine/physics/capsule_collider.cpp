/*
 * Builds a capsule from up to three shapes in the object's frame: a circle at each end and a box
 * between them, or one circle when there is no room for a straight part. Changes of size or
 * direction go through setters that rebuild a live collider.
 */
#include "engine/physics/capsule_collider.h"
#include "engine/physics/setter_fields.h"

#include <cmath>

namespace rd {

void CapsuleCollider::SetSize(Vec2 size) {
  size_ = size;
  ShapeChanged();
}

void CapsuleCollider::SetDirection(CapsuleDirection direction) {
  direction_ = direction;
  ShapeChanged();
}

bool CapsuleCollider::BuildShapes(Vec2 scale, std::vector<ShapeDesc>& out, std::string* error) const {
  if (!std::isfinite(size_.x) || !std::isfinite(size_.y)) {
    *error = "capsule size is not a finite number";
    return false;
  }
  float w = std::max(std::fabs(size_.x * SafeScale(scale.x, std::fabs(size_.x))), kMinShapeSize);
  float h = std::max(std::fabs(size_.y * SafeScale(scale.y, std::fabs(size_.y))), kMinShapeSize);
  bool vertical = direction_ == CapsuleDirection::kVertical;
  float across = vertical ? w : h, along = vertical ? h : w;
  Vec2 c{offset().x * scale.x, offset().y * scale.y};
  float r = across / 2;
  // A vertical capsule of size (1, 3) at scale 1 has r 0.5 and half 1: circles 1 above and below
  // the centre and a box 1 wide and 2 high, 3 high in all.
  float half = along / 2 - r;  // from the centre to each end circle
  // A vertical size of (3, 1) gives r 1.5 and half -1, so it becomes one circle of radius 1.5,
  // wider than the height asked for.
  if (half < kMinShapeSize / 2) {
    out.push_back(ShapeDesc::Circle(c, std::max(r, along / 2)));
    return true;
  }
  Vec2 axis = vertical ? Vec2{0, 1} : Vec2{1, 0};
  Vec2 side = vertical ? Vec2{1, 0} : Vec2{0, 1};
  out.push_back(ShapeDesc::Circle(c + axis * half, r));
  out.push_back(ShapeDesc::Circle(c - axis * half, r));
  out.push_back(PolygonDesc({c - axis * half - side * r, c - axis * half + side * r, c + axis * half + side * r,
                             c + axis * half - side * r}));
  return true;
}

void CapsuleCollider::Fields(CapsuleCollider& c, FieldReader& f) {
  Collider::Fields(c, f);
  ReadThroughSetter<CapsuleCollider, Vec2>(f, "size", c, &CapsuleCollider::size, &CapsuleCollider::SetSize);
  // Starts from the current direction, so that a value Enum leaves alone is simply set again.
  CapsuleDirection direction = c.direction();
  f.Enum("direction", &direction, {{"vertical", CapsuleDirection::kVertical}, {"horizontal", CapsuleDirection::kHorizontal}});
  c.SetDirection(direction);
}

}  // namespace rd
