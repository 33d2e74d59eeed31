#include "engine/render/camera.h"

#include "engine/core/game_object.h"

namespace rd {

CameraView Camera::View(Vec2 outputPixels) const {
  return {transform().position() + shake, size, outputPixels, aspect};
}

}  // namespace rd
