#pragma once
// How a piece of text is set: whole-pixel size, colour, alignment in its box, wrapping.
#include "engine/core/math.h"

namespace rd {

enum class HAlign { kLeft, kCenter, kRight };
enum class VAlign { kTop, kMiddle, kBottom };

struct TextStyle {
  int size = 32;              // pixel size; fractional sizes would defeat the texture cache
  Color color;
  HAlign align = HAlign::kCenter;
  VAlign valign = VAlign::kMiddle;
  bool bold = false;
  bool markup = true;         // read <size=N> and <color=#RRGGBB> tags
  bool wrap = false;          // break lines at spaces to fit the box width
  float lineSpacing = 1.f;    // multiple of the font's line height
};

}  // namespace rd
