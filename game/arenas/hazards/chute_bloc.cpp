/*
 * Shrinks a block from its first contact on and deactivates it when the countdown runs low.
 */
#include "game/arenas/hazards/chute_bloc.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"

namespace game {

void chutebloc::OnCollisionEnter(const rd::Collision&) {
  // Zero means untouched, so further contacts cannot restart a running countdown.
  if (time == 0) time = kShrinkSeconds;
}

void chutebloc::FixedUpdate() {
  if (time <= 0) return;
  transform().SetLocalScale(localScale * (time / kShrinkSeconds));
  time -= 0.02f;
  if (time < kGoneBelow) gameObject().SetActive(false);
}

}  // namespace game
