/*
 * Recolours a joint outline by writing the colour to the sprite renderers on its own object, not
 * its children.
 */
#include "game/duel/articulation.h"

#include "engine/core/game_object.h"
#include "engine/render/sprite_renderer.h"

namespace game {

void Articulation::SetColor(rd::Color color) {
  for (auto* sprite : gameObject().GetComponents<rd::SpriteRenderer>()) sprite->color = color;
}

}  // namespace game
