#pragma once
// Stands a preview figure in an interface rectangle: the rig renderer it points at (kept out of
// the world draw) is drawn with its feet at the rectangle's bottom centre, sized to its height.
#include "engine/render/rig_renderer.h"
#include "engine/ui/graphic.h"
#include "engine/core/field_reader.h"

namespace game {

class CollectionPreview final : public rd::Graphic {
 public:
  static void Fields(CollectionPreview& p, rd::FieldReader& f);  // its designer fields
  rd::Handle<rd::RigRenderer> rig;
  float heightInFigures = 1.6f;  // the rectangle holds this many figure heights (room for arms and wings)

  CollectionPreview() { raycastTarget = false; }
  void Draw(rd::Painter& painter, rd::Rect rect) override;
};

}  // namespace game
