/*
 * Derives a canvas's scale from one side of the window and reads its settings.
 */
#include "engine/core/field_reader.h"
#include "engine/ui/canvas.h"

namespace rd {

float Canvas::scale() const {
  // Matching height, a 1280x720 window gives 720 / 1080, about 0.67.
  float s = match == CanvasMatch::kHeight ? pixelSize_.y / referenceSize.y : pixelSize_.x / referenceSize.x;
  // size() divides by this, so a zero-sized window must not yield 0.
  return s > 0 ? s : 1;
}

void Canvas::Fields(Canvas& c, FieldReader& f) {
  f.Vec2("referenceSize", &c.referenceSize)
      .Enum("match", &c.match, {{"height", CanvasMatch::kHeight}, {"width", CanvasMatch::kWidth}})
      .Int("sortOrder", &c.sortOrder);
}

}  // namespace rd
