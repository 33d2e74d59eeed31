#include "game/weapons/release_gesture.h"

namespace game {

void ReleaseGesture::Step(rd::Vec2 direction, bool fingerOnStick, bool available) {
  ++timeFirsAtt;
  if (!available) return;
  float length = direction.Length();
  if (length > kArmLength && timeFirsAtt > kWarmUpSteps) PowerhitReady = true;
  if (length == 0 && PowerhitReady && !fingerOnStick) {
    PowerhitReady = false;
    directionChosen = true;
  }
}

bool ServesGestureNow(ControllVersion scheme, bool computer) {
  return scheme == ControllVersion::OneHand || computer;
}

}  // namespace game
