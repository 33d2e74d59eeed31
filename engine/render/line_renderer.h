#pragma once
// A thick line through N points with round caps: colour blending from start to end, and an
// optional dash pattern that can scroll along the line (ropes, aim guides, beams).
#include <vector>

#include "engine/render/drawable.h"

namespace rd {

class FieldReader;

class LineRenderer : public Drawable {
 public:
  static void Fields(LineRenderer& l, FieldReader& f);

  std::vector<Vec2> points;
  bool useWorldSpace = true;  // false: points are in the object's own space
  float width = 0.1f;         // world units
  Color startColor;
  Color endColor;
  float dashLength = 0;       // 0: solid
  float gapLength = 0;
  float scrollSpeed = 0;      // world units per second along the line

  void Draw(Painter& painter, const DrawContext& context) override;
};

}  // namespace rd
