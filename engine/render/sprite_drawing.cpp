/*
 * Draws a sprite's shapes in list order, so later ones lie over earlier ones, or a marker where a
 * sprite is missing. DrawSprite sets up the pivot shift and each shape's tint, then DrawShape
 * picks the painter call for the shape's kind.
 */
#include "engine/render/sprite_drawing.h"

namespace rd {

namespace {

void DrawShape(Painter& p, const SpriteShape& s) {
  switch (s.kind) {
    case ShapeKind::kPolygon: p.FillPolygon(s.points, s.fill, s.outline); break;
    case ShapeKind::kCircle: p.FillCircle(s.points[0], s.radius, s.fill, s.outline); break;
    case ShapeKind::kCapsule: p.FillCapsule(s.points[0], s.points[1], s.radius, s.fill, s.outline); break;
    case ShapeKind::kPolyline:
      // An outlined line is a wider line of the outline colour under it.
      if (s.outline.width > 0) p.StrokePolyline(s.points, s.width + 2 * s.outline.width, s.outline.color, s.closed);
      // Must follow the wider stroke to cover its middle: width 0.05 with outline 0.01 strokes
      // 0.07 first, leaving 0.01 on each side.
      p.StrokePolyline(s.points, s.width, s.fill.color, s.closed);
      break;
    case ShapeKind::kRect: {
      Rect r{s.points[0].x - s.size.x * 0.5f, s.points[0].y - s.size.y * 0.5f, s.size.x, s.size.y};
      p.FillRoundedRect(r, s.radius, s.fill, s.outline);
      break;
    }
  }
}

}  // namespace

void DrawSprite(Painter& painter, const Sprite& sprite, Color tint) {
  // Size 2 by 1 with pivot (0.5, 0) puts the pivot at (0, -0.5), so shapes shift up by 0.5 and the
  // box stands on the origin.
  painter.PushTransform(Affine::Translate(-sprite.PivotPoint()));
  for (const SpriteShape& shape : sprite.shapes) {
    // Untinted shapes keep their colours but still fade with the sprite.
    painter.PushTint(shape.tinted ? tint : Color{1, 1, 1, tint.a});
    DrawShape(painter, shape);
    painter.PopTint();
  }
  painter.PopTransform();
}

void DrawMissingSprite(Painter& painter, float size) {
  float h = size * 0.5f;
  Rect box{-h, -h, size, size};
  painter.FillRect(box, Fill::Solid(Color::Rgb(0xff00ff)), {size * 0.08f, Color::Rgb(0x000000)});
  Vec2 d1[] = {{-h, -h}, {h, h}}, d2[] = {{-h, h}, {h, -h}};
  painter.StrokePolyline(d1, size * 0.08f, Color::Rgb(0x000000));
  painter.StrokePolyline(d2, size * 0.08f, Color::Rgb(0x000000));
}

}  // namespace rd
