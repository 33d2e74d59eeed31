/*
 * Flashes a block's picture on contact. colorIntensity is the only state: a contact sets it to 1,
 * FixedUpdate lowers it, and Glow copies it into green and blue.
 */
#include "game/arenas/hazards/flash_block.h"

#include "engine/core/field_reader.h"
#include "engine/core/game_object.h"
#include "engine/render/sprite_renderer.h"

namespace game {

void FlashBlock::Fields(FlashBlock& b, rd::FieldReader& f) { f.Ref("Bloc", &b.blockPicture); }

void FlashBlock::Start() {
  // A picture set in the data wins; the search is only the fallback.
  if (!blockPicture) blockPicture.Reset(gameObject().GetComponentInChildren<rd::SpriteRenderer>(true));
}

void FlashBlock::Glow() {
  if (rd::SpriteRenderer* picture = blockPicture.get()) picture->color = rd::Color{0, colorIntensity, colorIntensity, 1};
}

void FlashBlock::OnCollisionEnter(const rd::Collision&) {
  colorIntensity = 1;
  Glow();
}

void FlashBlock::FixedUpdate() {
  // The 18th step lands at about 0.1 and fading stops there, so the picture stays a very dark
  // cyan.
  if (colorIntensity <= kGlowFloor) return;
  colorIntensity -= kFade;
  Glow();
}

}  // namespace game
