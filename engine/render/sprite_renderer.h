#pragma once
// Draws an atlas sprite at its object: tint and alpha, mirroring, and a parallax factor for
// backgrounds (0 moves with the world, 1 stays fixed to the camera), and a texture offset that
// scrolls the picture inside its own box (flowing water, a running laser beam).
#include <string>

#include "engine/render/drawable.h"
#include "engine/render/sprite_cache.h"

namespace rd {

class FieldReader;
class SpriteAtlas;

class SpriteRenderer : public Drawable {
 public:
  static void Fields(SpriteRenderer& s, FieldReader& f);

  std::string sprite;
  bool flipX = false;
  bool flipY = false;
  float parallax = 0;
  // In fractions of the sprite's box: (0.25, 0) shows the picture a quarter of its width to the
  // left, the part pushed out coming back in on the right. Whole numbers look like (0, 0).
  Vec2 textureOffset;

  void Draw(Painter& painter, const DrawContext& context) override;
  // Null: the global atlas.
  void SetAtlas(const SpriteAtlas* atlas) { atlas_ = atlas; }

 private:
  void DrawScrolled(Painter& painter, const Sprite& sprite, Color tint) const;
  const SpriteAtlas* atlas_ = nullptr;
  SpriteCache cache_;
};

}  // namespace rd
