#pragma once
// Draws atlas sprites through a painter whose transform maps sprite units to the screen.
#include <string_view>

#include "engine/render/painter.h"
#include "engine/render/sprite.h"

namespace rd {

// Draws the sprite with its pivot at the painter's origin; tint multiplies the tinted shapes.
void DrawSprite(Painter& painter, const Sprite& sprite, Color tint = {});
// A magenta square with a cross, size units wide, where a sprite is missing.
void DrawMissingSprite(Painter& painter, float size = 0.5f);

}  // namespace rd
