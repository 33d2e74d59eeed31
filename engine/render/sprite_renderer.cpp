#include "engine/render/sprite_renderer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <set>

#include "engine/core/field_reader.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/render/painter.h"
#include "engine/render/sprite_atlas.h"
#include "engine/render/sprite_drawing.h"

namespace rd {

namespace {

// Says once per name that a sprite is missing, so a typo in data is seen but does not flood.
void ReportMissing(const std::string& name, const GameObject& object) {
  static std::set<std::string> reported;
  if (reported.insert(name).second)
    rd::Log(rd::LogLevel::kWarning, "render", "sprite \"%s\" (on \"%s\") is not in the atlas", name.c_str(),
            object.name.c_str());
}

// The part of a number past its whole units, in [0, 1).
float Wrapped(float v) { return v - std::floor(v); }

}  // namespace

// Draws the picture shifted by the offset, and again one box further on, clipped to the box, so
// what leaves one side comes in at the other. The clip is the box's screen bounds, exact for the
// upright strips that scroll (water, beams).
void SpriteRenderer::DrawScrolled(Painter& painter, const Sprite& s, Color tint) const {
  const Affine& placed = painter.transform();
  Vec2 half = s.size * 0.5f, pivot = s.PivotPoint();
  float left = 1e30f, top = 1e30f, right = -1e30f, bottom = -1e30f;
  for (Vec2 corner : {Vec2{-half.x, -half.y}, Vec2{half.x, -half.y}, Vec2{half.x, half.y}, Vec2{-half.x, half.y}}) {
    Vec2 p = placed.Apply(corner - pivot);
    left = std::min(left, p.x), right = std::max(right, p.x), top = std::min(top, p.y), bottom = std::max(bottom, p.y);
  }
  painter.PushClip(Rect{left, top, right - left, bottom - top});
  Vec2 shift{-Wrapped(textureOffset.x) * s.size.x, -Wrapped(textureOffset.y) * s.size.y};
  for (int i = 0; i < 2; ++i)
    for (int j = 0; j < 2; ++j) {
      if ((i && shift.x == 0) || (j && shift.y == 0)) continue;
      painter.PushTransform(Affine::Translate({shift.x + i * s.size.x, shift.y + j * s.size.y}));
      DrawSprite(painter, s, tint);
      painter.PopTransform();
    }
  painter.PopClip();
}

void SpriteRenderer::Draw(Painter& painter, const DrawContext& context) {
  Color c = DrawColor();
  if (c.a <= 0) return;
  const Transform& t = transform();
  Vec2 scale = t.lossyScale();
  if (flipX) scale.x = -scale.x;
  if (flipY) scale.y = -scale.y;
  Vec2 at = t.position() + context.view.position * parallax;
  painter.PushTransform(Affine::Trs(at, t.rotation() * kDegToRad, scale));
  const SpriteAtlas& atlas = atlas_ ? *atlas_ : SpriteAtlas::Global();
  if (const Sprite* s = atlas.Find(sprite)) {
    if (textureOffset.x != 0 || textureOffset.y != 0)
      DrawScrolled(painter, *s, c);
    else
      cache_.Draw(painter, *s, c);
  } else {
    ReportMissing(sprite, gameObject());
    DrawMissingSprite(painter);
  }
  painter.PopTransform();
}

void SpriteRenderer::Fields(SpriteRenderer& s, FieldReader& f) {
  Drawable::Fields(s, f);
  f.Require("sprite").String("sprite", &s.sprite).Bool("flipX", &s.flipX).Bool("flipY", &s.flipY);
  f.Float("parallax", &s.parallax, -10, 10);
}

}  // namespace rd
