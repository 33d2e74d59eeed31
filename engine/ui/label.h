#pragma once
// A piece of interface text: UTF-8, whole-number pixel size, colour, alignment in its rectangle
// and, unless switched off, <size=N> and <color=#RRGGBB> markup.
#include <string>

#include "engine/render/text_style.h"
#include "engine/ui/graphic.h"

namespace rd {

class FieldReader;

class Label : public Graphic {
 public:
  static void Fields(Label& l, FieldReader& f);

  Label() { raycastTarget = false; }
  std::string text;
  TextStyle style;  // its colour is ignored: the graphic's colour is the text colour
  // A line longer than its box (a long translation) is drawn smaller to fit, with a little room
  // to spare, down to this fraction of its size, instead of spilling out of its button. Wrapped
  // text is left alone.
  float minFit = 0.55f;

  void Draw(Painter& painter, Rect rect) override;

 private:
  int FittedSize(Painter& painter, float width);

  // The last fit, so a label is measured only when its text, size or box changes.
  std::string fitText_;
  int fitFrom_ = 0;
  float fitWidth_ = -1;
  int fitSize_ = 0;
};

}  // namespace rd
