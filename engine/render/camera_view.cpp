/*
 * Fits the view into the output and maps points both ways through one transform built on viewport,
 * so the letterbox bars shift both directions alike.
 */
#include "engine/render/camera_view.h"

namespace rd {

Rect CameraView::viewport() const {
  if (output.x <= 0 || output.y <= 0) return {};
  float w = output.x, h = output.y;
  if (w / h > aspect) w = h * aspect;  // too wide: bars left and right
  else h = w / aspect;                 // too tall: bars above and below
  return {(output.x - w) * 0.5f, (output.y - h) * 0.5f, w, h};
}

Affine CameraView::WorldToScreenTransform() const {
  Rect v = viewport();
  float ppu = v.h / (2 * size);
  // Read right to left. At 1280x720 and size 5 a unit is 72 pixels, so a point one unit above the
  // centre lands at y = 360 - 72 = 288.
  return Affine::Translate(v.center()) * Affine::Scale({ppu, -ppu}) * Affine::Translate(-position);
}

Vec2 CameraView::WorldToScreen(Vec2 world) const { return WorldToScreenTransform().Apply(world); }

Vec2 CameraView::ScreenToWorld(Vec2 screen) const {
  return WorldToScreenTransform().Inverse().Apply(screen);
}

Rect CameraView::WorldBounds() const {
  float halfW = size * aspect;
  return {position.x - halfW, position.y - size, 2 * halfW, 2 * size};
}

}  // namespace rd
