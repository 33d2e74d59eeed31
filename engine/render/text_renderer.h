#pragma once
// Text standing in the world (damage numbers, labels over fighters): drawn upright at the
// object's position, sized in world units, with an optional outline for readability.
#include <string>

#include "engine/render/drawable.h"
#include "engine/render/text_style.h"

namespace rd {

class FieldReader;

class TextRenderer : public Drawable {
 public:
  static void Fields(TextRenderer& t, FieldReader& f);

  std::string text;
  float characterSize = 0.5f;  // line height in world units
  HAlign align = HAlign::kCenter;
  bool bold = true;
  float outlineWidth = 0;      // world units; 0 for none
  Color outlineColor{0, 0, 0, 1};

  void Draw(Painter& painter, const DrawContext& context) override;
};

}  // namespace rd
