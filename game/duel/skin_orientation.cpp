/*
 * Mirrors a body sprite according to its fighter's steering, on a repeating timer instead of every
 * frame. Start finds the sprite on this object and schedules Turn, which refreshes the remembered
 * direction and sets flipX from it.
 */
#include "game/duel/skin_orientation.h"

#include "engine/core/field_reader.h"
#include "engine/core/game_object.h"
#include "engine/render/sprite_renderer.h"
#include "game/duel/player_direction.h"

namespace game {

void SkinOrientation::Start() {
  skin.Reset(gameObject().GetComponent<rd::SpriteRenderer>());
  InvokeRepeating(0.7f, 0.4f, [this] { Turn(); });
}

void SkinOrientation::Turn() {
  // Zero steering is not copied, so a fighter that stops steering keeps its last direction.
  if (PlayerDirection* fighter = dir.get(); fighter && fighter->direction != rd::Vec2{}) direction = fighter->direction;
  rd::SpriteRenderer* sprite = skin.get();
  if (!sprite) return;
  // A sprite drawn facing left (-1) and steered right at 0.5 gives p = -0.5, which flips it.
  float p = direction.x * orientation;
  if (p > 0.1f) sprite->flipX = false;
  else if (p < 0.1f) sprite->flipX = true;
}

void SkinOrientation::Fields(SkinOrientation& s, rd::FieldReader& f) {
  f.Ref("dir", &s.dir).Float("orientation", &s.orientation, -1, 1);
}

}  // namespace game
