/*
 * Turns stick readings into a one-shot request: directionChosen, once set by Step, stays set until
 * the weapon's move clears it.
 */
#include "game/weapons/release_gesture.h"

namespace game {

void ReleaseGesture::Step(rd::Vec2 direction, bool fingerOnStick, bool available) {
  // Counted before the availability test, so the warm-up runs on through a cool-down.
  ++timeFirstAttack;
  if (!available) return;
  float length = direction.Length();
  if (length > kArmLength && timeFirstAttack > kWarmUpSteps) PowerHitReady = true;
  if (length == 0 && PowerHitReady && !fingerOnStick) {
    PowerHitReady = false;
    directionChosen = true;
  }
}

bool ServesGestureNow(ControlVersion scheme, bool computer) {
  return scheme == ControlVersion::OneHand || computer;
}

}  // namespace game
