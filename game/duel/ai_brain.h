#pragma once
// The computer's side of a fighter: on the same object as its PlayerDirection, which calls it at
// start, every half second and every physics step while the fighter is computer-driven.
#include "engine/core/behaviour.h"
#include "game/duel/opponent_brain.h"

namespace rd {
class GameObject;
}

namespace game {

class AiBrain final : public rd::Behaviour, public IOpponentBrain {
 public:
  // The fighter's level; 0 takes the match configuration's AiLevel at start.
  int level = 0;

  void Begin(PlayerDirection& fighter) override;
  void Decide(PlayerDirection& fighter) override;
  rd::Vec2 Chase(PlayerDirection& fighter) override;

  // The body the fighter runs at: its target, else the torso of the player it follows.
  rd::GameObject* Chased(const PlayerDirection& fighter) const;
};

}  // namespace game
