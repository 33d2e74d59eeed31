#include "engine/render/drawable.h"

#include "engine/core/game_object.h"

namespace rd {

Affine Drawable::Placement() const {
  const Transform& t = transform();
  return Affine::Trs(t.position(), t.rotation() * kDegToRad, t.lossyScale());
}

}  // namespace rd
