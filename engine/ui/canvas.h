#pragma once
// The root of an interface: lays its children out in reference pixels (1920x1080 by default) and
// scales them to the window, keeping either the reference height or the reference width, so a
// layout holds on any window or phone shape. Canvases draw in ascending sortOrder; overlays use
// high orders to sit above every scene. Coordinates grow right and down from the top left.
#include "engine/core/component.h"
#include "engine/core/math.h"

namespace rd {

class FieldReader;

enum class CanvasMatch { kHeight, kWidth };

class Canvas : public Component {
 public:
  static void Fields(Canvas& c, FieldReader& f);

  Vec2 referenceSize{1920, 1080};
  CanvasMatch match = CanvasMatch::kHeight;
  int sortOrder = 0;

  // The window size in pixels (the interface system keeps it current).
  void SetPixelSize(Vec2 pixels) { pixelSize_ = pixels; }
  Vec2 pixelSize() const { return pixelSize_; }
  // Window pixels per reference pixel.
  float scale() const;
  // The canvas' extent in reference pixels: the reference height (or width) and whatever the
  // window's shape makes of the other side.
  Vec2 size() const { return pixelSize_ / scale(); }

 private:
  Vec2 pixelSize_{1920, 1080};
};

}  // namespace rd
