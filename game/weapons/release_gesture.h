#pragma once
// The release gesture that fires a weapon's special move: push the stick past a fifth of its
// travel, then let go. It arms only after the warm-up at the start of the fight, and fires on the
// step the stick is back at rest with no finger on it. A computer fires it by letting its
// steering fall to exactly zero.
#include "engine/core/math.h"
#include "game/core/control_version.h"

namespace game {

struct ReleaseGesture {
  static constexpr int kWarmUpSteps = 100;
  static constexpr float kArmLength = 0.2f;

  int timeFirstAttack = 0;     // steps since the weapon started
  bool PowerHitReady = false;  // armed
  bool directionChosen = false;  // fired, waiting to be served

  // One physics step. `available`: the special move may be used now (cool-down over).
  void Step(rd::Vec2 direction, bool fingerOnStick, bool available);
};

// Whether a fired gesture is served at once: always with the one-hand scheme and for a computer;
// a human with the two-hand scheme serves it with the attack button instead.
bool ServesGestureNow(ControlVersion scheme, bool computer);

}  // namespace game
