#pragma once
// A stadium of size: a rectangle with round ends along its direction (the ends' radius is half
// the other side). Built from two circles and a box.
#include "engine/physics/collider.h"

namespace rd {

class FieldReader;

enum class CapsuleDirection { kVertical, kHorizontal };

class CapsuleCollider final : public Collider {
 public:
  static void Fields(CapsuleCollider& c, FieldReader& f);

  Vec2 size() const { return size_; }
  void SetSize(Vec2 size);
  CapsuleDirection direction() const { return direction_; }
  void SetDirection(CapsuleDirection direction);

 protected:
  bool BuildShapes(Vec2 scale, std::vector<ShapeDesc>& out, std::string* error) const override;

 private:
  Vec2 size_{0.5f, 1};
  CapsuleDirection direction_ = CapsuleDirection::kVertical;
};

}  // namespace rd
