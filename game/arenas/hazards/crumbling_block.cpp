/*
 * Counts down from a block's first contact, scaling it with the time left.
 */
#include "game/arenas/hazards/crumbling_block.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"

namespace game {

void CrumblingBlock::OnCollisionEnter(const rd::Collision&) {
  if (time == 0) time = kShrinkSeconds;
}

void CrumblingBlock::FixedUpdate() {
  if (time <= 0) return;
  transform().SetLocalScale(localScale * (time / kShrinkSeconds));
  // A fixed amount per step: 351 of them take 7.0592 to 0.0392, the first value under 0.05.
  time -= 0.02f;
  if (time < kGoneBelow) gameObject().SetActive(false);
}

}  // namespace game
