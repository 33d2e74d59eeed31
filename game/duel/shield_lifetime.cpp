/*
 * Counts physics steps in `time` and hides the object once the count reaches timeToDeactivate.
 */
#include "game/duel/shield_lifetime.h"

#include "engine/core/field_reader.h"
#include "engine/core/game_object.h"

namespace game {

void DestroyInTime::FixedUpdate() {
  // With a limit of 100, counting from 0 hides it on the 100th step, and from -20 on the 120th.
  if (++time < timeToDeactivate) return;
  time = 0;
  gameObject().SetActive(false);
}

void DestroyInTime::Fields(DestroyInTime& d, rd::FieldReader& f) {
  f.Int("timeToDesactive", &d.timeToDeactivate, 1, 1000000);
}

}  // namespace game
