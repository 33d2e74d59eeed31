#pragma once
// Something drawn in an interface rectangle. A raycast target also catches fingers: presses on
// it go to it (or the nearest widget above it) and never reach what lies underneath.
#include "engine/core/component.h"
#include "engine/core/field_reader.h"
#include "engine/core/math.h"
#include "engine/render/rect.h"

namespace rd {

class Painter;

class Graphic : public Component {
 public:
  static void Fields(Graphic& g, FieldReader& f) { f.Color("color", &g.color).Bool("raycastTarget", &g.raycastTarget); }

  Color color;
  bool raycastTarget = true;
  // Set by a button or toggle to show its state (pressed, disabled); multiplies color.
  Color stateTint;

  // rect is the object's rectangle in the painter's current space.
  virtual void Draw(Painter& painter, Rect rect) = 0;

 protected:
  Color DrawColor() const { return color * stateTint; }
};

}  // namespace rd
