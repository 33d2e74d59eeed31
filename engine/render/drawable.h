#pragma once
// A component the renderer draws in the world: sorted by sorting layer, then order in layer,
// then creation. color and alpha multiply everything it draws (clip animators and fades set them).
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/render/affine.h"
#include "engine/render/camera_view.h"
#include "engine/render/sorting_layer.h"

namespace rd {

class FieldReader;
class Painter;

struct DrawContext {
  const CameraView& view;
  double time;  // game seconds, for scrolling patterns
};

class Drawable : public Component {
 public:
  static void Fields(Drawable& d, FieldReader& f);

  Color color;
  float alpha = 1;
  int sortingLayer = kSortingDefault;
  int orderInLayer = 0;

  // The painter's transform is the camera's world-to-screen transform.
  virtual void Draw(Painter& painter, const DrawContext& context) = 0;

 protected:
  Color DrawColor() const { return color.WithAlpha(color.a * alpha); }
  // The object's placement in the world: position, rotation and scale.
  Affine Placement() const;
};

// A drawable that changes on its own from frame to frame (particles, rig animation). The
// renderer advances these every frame, drawn or not, and only these: a scene holds many more
// still drawables, which it need not visit when nothing is drawn.
class AnimatedDrawable : public Drawable {
 public:
  // Called once per frame before drawing with the frame's game time step.
  virtual void Advance(float dt) = 0;
};

}  // namespace rd
