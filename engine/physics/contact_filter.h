#pragma once
// Decides from the layer matrix whether two fixtures may touch (Box2D's own 16 category bits
// cannot hold 32 layers).
#include <box2d/box2d.h>

#include "engine/physics/layer_matrix.h"

namespace rd {

class LayerContactFilter final : public b2ContactFilter {
 public:
  explicit LayerContactFilter(const LayerMatrix& matrix) : matrix_(matrix) {}
  bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;

 private:
  const LayerMatrix& matrix_;
};

}  // namespace rd
