/*
 * Builds a CameraView from the camera's current state, and reads its fields with limits above zero
 * because CameraView divides by size and aspect.
 */
#include "engine/render/camera.h"

#include "engine/core/field_reader.h"
#include "engine/core/game_object.h"

namespace rd {

CameraView Camera::View(Vec2 outputPixels) const {
  return {transform().position() + shake, size, outputPixels, aspect};
}

void Camera::Fields(Camera& c, FieldReader& f) {
  f.Float("size", &c.size, 1e-3f, 1e6f).Float("aspect", &c.aspect, 0.1f, 10);
  f.Color("background", &c.background).Color("barColor", &c.barColor);
}

}  // namespace rd
