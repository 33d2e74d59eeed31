#include "engine/ui/image.h"

#include <algorithm>

#include "engine/render/painter.h"
#include "engine/render/sprite_atlas.h"
#include "engine/render/sprite_drawing.h"

namespace rd {

void Image::Draw(Painter& painter, Rect rect) {
  Color c = DrawColor();
  if (c.a <= 0 || rect.empty()) return;
  if (fill == ImageFill::kRadial360) {
    if (fillAmount > 0) painter.FillRadial(rect, Clamp01(fillAmount), fillStartDegrees, fillClockwise, Fill::Solid(c));
    return;
  }
  if (!shownSprite().empty()) return DrawSpriteIn(painter, rect, c);
  Outline outline{outlineWidth, outlineColor * stateTint};
  if (cornerRadius > 0) painter.FillRoundedRect(rect, cornerRadius, Fill::Solid(c), outline);
  else painter.FillRect(rect, Fill::Solid(c), outline);
}

// Sprites are drawn in their own units with y up; fitted into the rectangle, centred, aspect kept.
void Image::DrawSpriteIn(Painter& painter, Rect rect, Color tint) {
  const Sprite* s = SpriteAtlas::Global().Find(shownSprite());
  Vec2 size = s ? s->size : Vec2{0.5f, 0.5f};
  float scale = std::min(rect.w / std::max(size.x, 1e-6f), rect.h / std::max(size.y, 1e-6f));
  Affine place = Affine::Translate(rect.center()) * Affine::Scale({scale, -scale});
  if (s) place = place * Affine::Translate(s->PivotPoint());
  painter.PushTransform(place);
  if (s) DrawSprite(painter, *s, tint);
  else DrawMissingSprite(painter, size.x);
  painter.PopTransform();
}

}  // namespace rd
