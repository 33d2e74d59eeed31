/*
 * Reads the fields drawables share and builds their placement from the world transform, whose
 * rotation is in degrees while Affine takes radians.
 */
#include "engine/render/drawable.h"

#include "engine/core/field_reader.h"
#include "engine/core/game_object.h"

namespace rd {

Affine Drawable::Placement() const {
  const Transform& t = transform();
  return Affine::Trs(t.position(), t.rotation() * kDegToRad, t.lossyScale());
}

void Drawable::Fields(Drawable& d, FieldReader& f) {
  f.Color("color", &d.color).Float("alpha", &d.alpha, 0, 1).Int("orderInLayer", &d.orderInLayer);
  // Entries are copied from the table one by one, so a layer added there needs a line here.
  f.Enum("sortingLayer", &d.sortingLayer,
         {{kSortingLayerNames[0].first, kSortingLayerNames[0].second},
          {kSortingLayerNames[1].first, kSortingLayerNames[1].second},
          {kSortingLayerNames[2].first, kSortingLayerNames[2].second},
          {kSortingLayerNames[3].first, kSortingLayerNames[3].second}});
}

}  // namespace rd
