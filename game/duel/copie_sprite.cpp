/*
 * Each frame copies the enabled state of the referenced sprite renderer onto the one on its own
 * object; if either is missing, nothing changes.
 */
#include "game/duel/copie_sprite.h"

#include "engine/core/field_reader.h"
#include "engine/core/game_object.h"
#include "engine/render/sprite_renderer.h"

namespace game {

void CopieSprite::Update() {
  rd::SpriteRenderer* followed = SpriteCopie.get();
  rd::SpriteRenderer* own = gameObject().GetComponent<rd::SpriteRenderer>();
  if (followed && own) own->SetEnabled(followed->enabled());
}

void CopieSprite::Fields(CopieSprite& c, rd::FieldReader& f) {
  f.Ref("SpriteCopie", &c.SpriteCopie);
}

}  // namespace game
