#include "engine/ui/image.h"

#include <algorithm>

#include "engine/core/field_reader.h"
#include "engine/render/painter.h"
#include "engine/render/radial_slice.h"
#include "engine/render/recording_mask.h"
#include "engine/render/sprite_atlas.h"
#include "engine/render/sprite_drawing.h"
#include "engine/services/services.h"

namespace rd {

void Image::Draw(Painter& painter, Rect rect) {
  Color c = DrawColor();
  if (c.a <= 0 || rect.empty()) return;
  float amount = fill == ImageFill::kRadial360 ? Clamp01(fillAmount) : 1.f;
  if (amount <= 0) return;
  // A photo keeps its own colours: only the widget's fade applies to it.
  if (stateSprite.empty() && !picture.empty() && DrawPicture(painter, rect, Color{1, 1, 1, c.a})) return;
  if (!shownSprite().empty()) return DrawSpriteIn(painter, rect, c, amount);
  // Everything the box's drawing reads besides the painter's state, which the cache checks itself.
  float look[] = {rect.x, rect.y, rect.w, rect.h, c.r, c.g, c.b, c.a, amount, fillStartDegrees,
                  fillClockwise ? 1.f : 0.f, cornerRadius, outlineWidth, outlineColor.r, outlineColor.g,
                  outlineColor.b, outlineColor.a, stateTint.r, stateTint.g, stateTint.b, stateTint.a,
                  fill == ImageFill::kRadial360 ? 1.f : 0.f};
  uint64_t key = StillDrawingCache::MixKey(StillDrawingCache::kFirstKey, look, sizeof look);
  boxCache_.Draw(painter, key, [&] { DrawBox(painter, rect, c, amount); });
}

void Image::DrawBox(Painter& painter, Rect rect, Color c, float amount) {
  if (fill == ImageFill::kRadial360) {
    painter.FillRadial(rect, amount, fillStartDegrees, fillClockwise, Fill::Solid(c));
    return;
  }
  Outline outline{outlineWidth, outlineColor * stateTint};
  if (cornerRadius > 0) painter.FillRoundedRect(rect, cornerRadius, Fill::Solid(c), outline);
  else painter.FillRect(rect, Fill::Solid(c), outline);
}

// Fitted into the rectangle, centred, aspect kept, like a sprite.
bool Image::DrawPicture(Painter& painter, Rect rect, Color tint) {
  const Picture* p = Services::Of(world()).pictures().Find(picture);
  if (!p) return false;
  float scale = std::min(rect.w / float(p->width), rect.h / float(p->height));
  Vec2 size{p->width * scale, p->height * scale};
  Vec2 centre = rect.center();
  painter.DrawPixels(p->id, p->width, p->height, p->rgba.data(),
                     {centre.x - size.x / 2, centre.y - size.y / 2, size.x, size.y}, tint);
  return true;
}

// Sprites are drawn in their own units with y up; fitted into the rectangle, centred, aspect kept.
void Image::DrawSpriteIn(Painter& painter, Rect rect, Color tint, float amount) {
  const Sprite* s = SpriteAtlas::Global().Find(shownSprite());
  Vec2 size = s ? s->size : Vec2{0.5f, 0.5f};
  float scale = std::min(rect.w / std::max(size.x, 1e-6f), rect.h / std::max(size.y, 1e-6f));
  Affine place = Affine::Translate(rect.center()) * Affine::Scale({scale, -scale});
  if (s) place = place * Affine::Translate(s->PivotPoint());
  Affine toScreen = painter.transform();
  painter.PushTransform(place);
  if (!s) DrawMissingSprite(painter, size.x);
  else if (amount >= 1) cache_.Draw(painter, *s, tint);
  else DrawSlice(painter, *s, tint, rect, toScreen, amount);
  painter.PopTransform();
}

// The sprite's pixels inside the swept part of the rectangle, the way a box fills radially.
void Image::DrawSlice(Painter& painter, const Sprite& sprite, Color tint, Rect rect, const Affine& toScreen,
                      float amount) {
  int dx = 0, dy = 0;
  const RunRecording* drawing = cache_.Recording(painter, sprite, tint, &dx, &dy);
  if (!drawing) return DrawSprite(painter, sprite, tint);
  // The slice goes where the kept drawing was made, so the cut drawing replays with it.
  Affine toRecorded = Affine::Translate({-float(dx), -float(dy)}) * toScreen;
  auto onScreen = [&](std::vector<Vec2> points) {
    for (Vec2& p : points) p = toRecorded.Apply(p);
    return points;
  };
  std::vector<Vec2> outline = onScreen(RadialSlice(rect, amount, fillStartDegrees, fillClockwise));
  std::vector<std::vector<Vec2>> pieces;
  for (auto& piece : RadialSlicePieces(rect, amount, fillStartDegrees, fillClockwise)) pieces.push_back(onScreen(piece));
  MaskRecording(*drawing, outline, pieces, &slice_);
  painter.Replay(slice_, dx, dy);
}

void Image::Fields(Image& i, FieldReader& f) {
  Graphic::Fields(i, f);
  f.String("sprite", &i.sprite)
      .Enum("fill", &i.fill, {{"simple", ImageFill::kSimple}, {"radial360", ImageFill::kRadial360}})
      .Float("fillAmount", &i.fillAmount, 0, 1)
      .Float("fillStartDegrees", &i.fillStartDegrees)
      .Bool("fillClockwise", &i.fillClockwise)
      .Float("cornerRadius", &i.cornerRadius, 0, 10000)
      .Float("outlineWidth", &i.outlineWidth, 0, 1000)
      .Color("outlineColor", &i.outlineColor);
}

}  // namespace rd
