#include "engine/render/sprite_renderer.h"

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

}  // namespace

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
