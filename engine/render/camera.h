#pragma once
// The world camera: an orthographic view centred on its object's position. The renderer draws
// through the first active one it finds; without one it uses a camera at the origin.
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/render/camera_view.h"

namespace rd {

class FieldReader;

class Camera : public Component {
 public:
  static void Fields(Camera& c, FieldReader& f);

  float size = 5;                        // half the view's height in world units
  float aspect = 16.f / 9.f;
  Color background = Color::Rgb(0x202830);
  Color barColor = Color::Rgb(0x000000); // the letterbox bars
  // Added to the view on top of the object's position (a shake): what follows the object or
  // reads its position never sees it, so a shake cannot drift the camera.
  Vec2 shake;

  CameraView View(Vec2 outputPixels) const;
};

}  // namespace rd
