/*
 * Moves an object through a repeating cycle of pause, first leg and second leg, counted in physics
 * steps. FixedUpdate picks the velocity for the current state, loads the next state's counter when
 * one runs out, and then drives the body, with zero velocity in the pause.
 */
#include "game/arenas/hazards/moving_object.h"

#include "engine/core/field_reader.h"
#include "engine/core/world.h"
#include "game/arenas/hazards/hazard_support.h"

namespace game {

void MovingObject::Fields(MovingObject& m, rd::FieldReader& f) {
  f.Vec2("Moove1", &m.Move1).Vec2("Moove2", &m.Move2);
  f.Int("time1Max", &m.time1Max, 0, 1000000).Int("time2Max", &m.time2Max, 0, 1000000)
      .Int("timePauseMax", &m.timePauseMax, 0, 1000000);
}

void MovingObject::Restart() {
  time1Actual = time1Max;
  time2Actual = time2Max;
  timePauseActual = timePauseMax;
  state = kPause;
}

void MovingObject::FixedUpdate() {
  rd::Vec2 velocity;
  if (state == kPause) {
    if (--timePauseActual <= 0) state = kFirstLeg, time1Actual = time1Max;
  } else if (state == kFirstLeg) {
    --time1Actual;
    velocity = Move1;
    // The velocity is already set, so the last step of a leg still moves. A maximum of 50 gives 50
    // moving steps; 0 still gives one.
    if (time1Actual <= 0) state = kSecondLeg, time2Actual = time2Max;
  } else if (state == kSecondLeg) {
    --time2Actual;
    velocity = Move2;
    if (time2Actual <= 0) state = kPause, timePauseActual = timePauseMax;
  }
  float dt = world().time().fixedDeltaTime;
  DriveTo(gameObject(), transform().position() + transform().TransformDirection(velocity) * dt, dt);
}

}  // namespace game
