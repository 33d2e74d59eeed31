#pragma once
// The decision routine of a computer-driven fighter. A behaviour implementing it on the same
// object as the fighter's PlayerDirection is picked up at start.
#include "engine/core/math.h"

namespace game {

class PlayerDirection;

class IOpponentBrain {
 public:
  virtual ~IOpponentBrain() = default;
  // Once at start: decision weights from the level.
  virtual void Begin(PlayerDirection& fighter) = 0;
  // Every half second.
  virtual void Decide(PlayerDirection& fighter) = 0;
  // The unit direction toward what the fighter chases this step.
  virtual rd::Vec2 Chase(PlayerDirection& fighter) = 0;
};

}  // namespace game
