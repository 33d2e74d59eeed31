/*
 * Draws text in the graphic's colour, shrinking an unwrapped line that is wider than its box. Draw
 * works on a copy of the style, so the size set by the designer stays the starting point for every
 * fit. FittedSize remembers its last answer, together with the text, size and width it was made
 * for, and measures again when one of them differs.
 */
#include "engine/ui/label.h"

#include <algorithm>
#include <cmath>

#include "engine/core/field_reader.h"
#include "engine/render/painter.h"

namespace rd {

int Label::FittedSize(Painter& painter, float width) {
  if (fitText_ == text && fitFrom_ == style.size && fitWidth_ == width) return fitSize_;
  fitText_ = text;
  fitFrom_ = style.size;
  fitWidth_ = width;
  fitSize_ = style.size;
  float natural = painter.MeasureText(text, style).x;
  if (natural > width && natural > 0 && width > 0) {
    // A line that has to shrink keeps clear of its box's edges (a button's rim), not flush.
    constexpr float kShrunkWidth = 0.9f;
    // The floor is rounded up and the fit down. At size 40 with minFit 0.55 the floor is 22: a 400
    // wide line in a 300 box gets 40 * 300 * 0.9 / 400 = 27, while in a 200 box 18 is raised to 22
    // and the line still overflows.
    int smallest = std::max(1, static_cast<int>(std::ceil(style.size * minFit)));
    fitSize_ = std::max(smallest, static_cast<int>(std::floor(style.size * width * kShrunkWidth / natural)));
  }
  return fitSize_;
}

void Label::Draw(Painter& painter, Rect rect) {
  if (text.empty()) return;
  TextStyle s = style;
  s.color = DrawColor();
  if (!s.wrap && minFit < 1) s.size = FittedSize(painter, rect.w);
  painter.DrawText(text, rect, s);
}

void Label::Fields(Label& l, FieldReader& f) {
  Graphic::Fields(l, f);
  f.String("text", &l.text)
      .Int("size", &l.style.size, 1, 1000)
      .Enum("align", &l.style.align, {{"left", HAlign::kLeft}, {"center", HAlign::kCenter}, {"right", HAlign::kRight}})
      .Enum("valign", &l.style.valign, {{"top", VAlign::kTop}, {"middle", VAlign::kMiddle}, {"bottom", VAlign::kBottom}})
      .Bool("bold", &l.style.bold)
      .Bool("markup", &l.style.markup)
      .Bool("wrap", &l.style.wrap)
      .Float("minFit", &l.minFit, 0.1f, 1);
}

}  // namespace rd
