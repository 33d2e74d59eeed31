/*
 * Hides the carrier and shows its payload in its place, on contact or when the step count runs
 * out, with both ways ending in Release.
 */
#include "game/arenas/scenery/payload_carrier.h"

#include "engine/core/field_reader.h"
#include "engine/core/game_object.h"

namespace game {

void PayloadCarrier::Fields(PayloadCarrier& a, rd::FieldReader& f) { f.Ref("ObjectApparaitre", &a.payloadObject); }

void PayloadCarrier::FixedUpdate() {
  if (++time >= kReleaseStep) Release();
}

void PayloadCarrier::Release() {
  rd::Vec2 at = transform().position();
  time = 0;
  gameObject().SetActive(false);
  if (rd::GameObject* payload = payloadObject.get()) {
    // Off and on again, so an already active payload restarts at the new place.
    payload->SetActive(false);
    payload->transform.SetPosition(at);
    payload->SetActive(true);
  }
}

}  // namespace game
