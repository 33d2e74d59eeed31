#include "engine/ui/canvas.h"

namespace rd {

float Canvas::scale() const {
  float s = match == CanvasMatch::kHeight ? pixelSize_.y / referenceSize.y : pixelSize_.x / referenceSize.x;
  return s > 0 ? s : 1;
}

}  // namespace rd
