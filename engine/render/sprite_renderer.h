#pragma once
// Draws an atlas sprite at its object: tint and alpha, mirroring, and a parallax factor for
// backgrounds (0 moves with the world, 1 stays fixed to the camera).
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

  void Draw(Painter& painter, const DrawContext& context) override;
  // Null: the global atlas.
  void SetAtlas(const SpriteAtlas* atlas) { atlas_ = atlas; }

 private:
  const SpriteAtlas* atlas_ = nullptr;
  SpriteCache cache_;
};

}  // namespace rd
