/*
 * Runs down a step count and then swaps itself for its payload: the carrier hides, and the object
 * it holds appears where it stood.
 */
#include "game/arenas/scenery/app_time_or_col.h"

#include "engine/core/field_reader.h"
#include "engine/core/game_object.h"

namespace game {

void appTimeOrCol::Fields(appTimeOrCol& a, rd::FieldReader& f) { f.Ref("ObjectApparaitre", &a.ObjectApparaitre); }

void appTimeOrCol::FixedUpdate() {
  if (++time >= kReleaseStep) Release();
}

void appTimeOrCol::Release() {
  rd::Vec2 at = transform().position();
  time = 0;
  gameObject().SetActive(false);
  if (rd::GameObject* payload = ObjectApparaitre.get()) {
    // Switched off before the move, so a payload still showing from before is enabled afresh.
    payload->SetActive(false);
    payload->transform.SetPosition(at);
    payload->SetActive(true);
  }
}

}  // namespace game
