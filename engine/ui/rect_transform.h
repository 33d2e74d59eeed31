#pragma once
// Where an interface object sits inside its parent's rectangle. Anchors are fractions of the
// parent's rectangle (0,0 top left, 1,1 bottom right); with both anchors equal the object has a
// fixed size (sizeDelta) placed at the anchor, with spread anchors its edges follow the parent's,
// inset by sizeDelta. The pivot is the point of the object, as fractions of its own rectangle,
// that anchoredPosition places and that the object's transform scale shrinks or grows around;
// scales nest, so a child of a half-size parent is half size too.
#include "engine/core/component.h"
#include "engine/render/affine.h"
#include "engine/render/rect.h"

namespace rd {

class FieldReader;
class Canvas;

class RectTransform : public Component {
 public:
  static void Fields(RectTransform& r, FieldReader& f);

  Vec2 anchorMin{0.5f, 0.5f};
  Vec2 anchorMax{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};
  Vec2 anchoredPosition;  // from the anchor point to the pivot, reference pixels
  Vec2 sizeDelta{100, 100};

  // Fills the parent, inset by nothing.
  void Stretch();
  // A fixed size at one anchor point, e.g. SetFixed({0.5f, 1}, {0.5f, 1}, {0, -40}, {400, 80}) for
  // a box whose bottom centre sits 40 above the parent's bottom centre.
  void SetFixed(Vec2 anchor, Vec2 pivot, Vec2 position, Vec2 size);

  // This object's rectangle in its own space (which is its parent's space before this object's
  // scale: the numbers children are laid out in).
  Rect rect() const;
  // From this object's space to the canvas' reference pixels.
  Affine ToCanvas() const;
  // From this object's space to its parent's (the pivot-centred scale).
  Affine ToParent() const;
  // The canvas point in this object's space; false when a scale on the way is zero.
  bool CanvasToLocal(Vec2 canvasPoint, Vec2* local) const;
  bool ContainsCanvasPoint(Vec2 canvasPoint) const;
  // The rectangle's bounding box on the canvas.
  Rect CanvasRect() const;
  Vec2 CanvasCenter() const;

  // The canvas above this object, or null when it is not under one.
  Canvas* canvas() const;

 private:
  Rect ParentRect() const;
};

}  // namespace rd
