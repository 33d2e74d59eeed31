/*
 * Turns an obstacle after a still period, with its direction drawn once in Start.
 */
#include "game/arenas/hazards/round_go.h"

#include "engine/core/field_reader.h"
#include "engine/core/world.h"
#include "engine/services/services.h"
#include "game/arenas/hazards/hazard_support.h"

namespace game {

void roundGo::Fields(roundGo& r, rd::FieldReader& f) { f.Float("turnSpeed", &r.turnSpeed, -360, 360); }

void roundGo::Start() {
  // The upper bound is left out, so draws run from -5 to 4, and 0 keeps the sign.
  turnDraw = rd::Services::Of(world()).random().Range(-5, 5);
  if (turnDraw > 0) turnSpeed = -turnSpeed;  // 4 draws in 10
}

void roundGo::FixedUpdate() {
  ++time;
  TurnBy(gameObject(), time > kStillSteps ? turnSpeed : 0, world().time().fixedDeltaTime);
}

}  // namespace game
