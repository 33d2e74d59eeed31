/*
 * Draws the referenced rig inside an interface rectangle, and draws nothing when the rig is gone.
 */
#include "game/menus/collection_preview.h"

#include "engine/render/painter.h"

namespace game {

void CollectionPreview::Fields(CollectionPreview& p, rd::FieldReader& f) {
  f.Color("color", &p.color).Ref("rig", &p.rig).Float("heightInFigures", &p.heightInFigures, 0.1f, 100);
}

void CollectionPreview::Draw(rd::Painter& painter, rd::Rect rect) {
  rd::RigRenderer* figure = rig.live();
  if (!figure) return;
  figure->drawInWorld = false;
  // A 160 high rectangle with heightInFigures 1.6 gives a figure 100 high.
  float unit = rect.h / (rd::kRigHeight * heightInFigures);
  // The feet stand 8% of the height above the bottom edge, 12.8 in a 160 high rectangle.
  rd::Vec2 feet{rect.center().x, rect.bottom() - 0.08f * rect.h};
  // Interface y grows downwards; figure y grows up.
  figure->DrawPlaced(painter, rd::Affine::Translate(feet) * rd::Affine::Scale({unit, -unit}));
}

}  // namespace game
