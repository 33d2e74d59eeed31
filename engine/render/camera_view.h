#pragma once
// What an orthographic camera sees and where it lands on screen. The view keeps its aspect
// (16:9 by default) and is letterboxed into the output: bars at the sides or at top and bottom.
// World y grows up, screen y grows down.
#include "engine/core/math.h"
#include "engine/render/affine.h"
#include "engine/render/rect.h"

namespace rd {

struct CameraView {
  Vec2 position;            // world point at the view's centre
  float size = 5;           // half the view's height in world units
  Vec2 output{1280, 720};   // target size in pixels
  float aspect = 16.f / 9.f;

  // The part of the output the view fills, in pixels.
  Rect viewport() const;
  float pixelsPerUnit() const { return viewport().h / (2 * size); }
  Vec2 WorldToScreen(Vec2 world) const;
  Vec2 ScreenToWorld(Vec2 screen) const;
  Affine WorldToScreenTransform() const;
  // The world rectangle in view: x, y of its bottom-left corner, w, h.
  Rect WorldBounds() const;
};

}  // namespace rd
