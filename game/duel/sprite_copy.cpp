/*
 * Copies the enabled state of a followed sprite renderer to this object's own on each Update. If
 * either renderer is absent, the own sprite keeps the state it had.
 */
#include "game/duel/sprite_copy.h"

#include "engine/core/field_reader.h"
#include "engine/core/game_object.h"
#include "engine/render/sprite_renderer.h"

namespace game {

void SpriteCopy::Update() {
  rd::SpriteRenderer* followed = CopiedSprite.get();
  rd::SpriteRenderer* own = gameObject().GetComponent<rd::SpriteRenderer>();
  if (followed && own) own->SetEnabled(followed->enabled());
}

void SpriteCopy::Fields(SpriteCopy& c, rd::FieldReader& f) {
  f.Ref("SpriteCopie", &c.CopiedSprite);
}

}  // namespace game
