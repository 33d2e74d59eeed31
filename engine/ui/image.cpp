#include "engine/ui/image.h"

#include "engine/render/painter.h"

namespace rd {

void Image::Draw(Painter& painter, Rect rect) {
  Color c = DrawColor();
  if (c.a <= 0 || rect.empty()) return;
  if (fill == ImageFill::kRadial360) {
    if (fillAmount > 0) painter.FillRadial(rect, Clamp01(fillAmount), fillStartDegrees, fillClockwise, Fill::Solid(c));
    return;
  }
  Outline outline{outlineWidth, outlineColor * stateTint};
  if (cornerRadius > 0) painter.FillRoundedRect(rect, cornerRadius, Fill::Solid(c), outline);
  else painter.FillRect(rect, Fill::Solid(c), outline);
}

}  // namespace rd
