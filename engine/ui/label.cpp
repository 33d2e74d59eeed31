#include "engine/ui/label.h"

#include "engine/render/painter.h"

namespace rd {

void Label::Draw(Painter& painter, Rect rect) {
  if (text.empty()) return;
  TextStyle s = style;
  s.color = DrawColor();
  painter.DrawText(text, rect, s);
}

}  // namespace rd
