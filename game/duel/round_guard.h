#pragma once
// Makes sure every round ends, whatever a weapon did to a fighter:
//  - a kill plane: a fighter whose head has fallen clearly below the arena's lowest
//    ground (or below lowerBound) loses the round, whatever its layers or colliders (a ghosted
//    body, or one with its colliders off, passes through every zone);
//  - a fighter whose colliders are all off for longer than restoreAfterSteps gets them all back,
//    so nothing leaves it falling through the world for good.
// One sits in the fight scene beside the arena; it acts only while a round is played.
#include <optional>

#include "engine/core/behaviour.h"
#include "game/duel/arena_bounds.h"

namespace rd {
class FieldReader;
class GameObject;
class RigidBody;
}  // namespace rd

namespace game {

class RoundGuard final : public rd::Behaviour {
 public:
  static void Fields(RoundGuard& g, rd::FieldReader& f);

  float lowerBound = -40;
  int restoreAfterSteps = 150;  // three seconds of steps
  int stepsAllOff[2] = {0, 0};  // blue, red

  void FixedUpdate() override;

 private:
  bool FallenOut(const rd::GameObject& fighter);
  bool Out(const rd::RigidBody* body) const;
  void WatchColliders(rd::GameObject& fighter, int& stepsOff);
  void EndRound(bool leftWins);

  std::optional<ArenaBounds> arena_;  // measured at the round's first playing step
  bool measured_ = false;
  bool decided_ = false;
};

}  // namespace game
