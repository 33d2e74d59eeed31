#pragma once
// A piece of interface text: UTF-8, whole-number pixel size, colour, alignment in its rectangle
// and, unless switched off, <size=N> and <color=#RRGGBB> markup.
#include <string>

#include "engine/render/text_style.h"
#include "engine/ui/graphic.h"

namespace rd {

class Label : public Graphic {
 public:
  Label() { raycastTarget = false; }
  std::string text;
  TextStyle style;  // its colour is ignored: the graphic's colour is the text colour

  void Draw(Painter& painter, Rect rect) override;
};

}  // namespace rd
