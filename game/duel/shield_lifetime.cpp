#include "game/duel/shield_lifetime.h"

#include "engine/core/game_object.h"

namespace game {

void DestroyInTime::FixedUpdate() {
  if (++time < timeToDesactive) return;
  time = 0;
  gameObject().SetActive(false);
}

}  // namespace game
