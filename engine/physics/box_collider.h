#pragma once
// A rectangle of size, centred on the offset.
#include "engine/physics/collider.h"

namespace rd {

class FieldReader;

class BoxCollider final : public Collider {
 public:
  static void Fields(BoxCollider& c, FieldReader& f);

  Vec2 size() const { return size_; }
  void SetSize(Vec2 size);

 protected:
  bool BuildShapes(Vec2 scale, std::vector<ShapeDesc>& out, std::string* error) const override;

 private:
  Vec2 size_{1, 1};
};

}  // namespace rd
