#pragma once
// The computer's side of a fighter: on the same object as its PlayerDirection, which calls it at
// start, every half second and every physics step while the fighter is computer-driven.
#include "engine/core/behaviour.h"
#include "engine/core/object.h"
#include "game/duel/ai_progress.h"
#include "game/duel/ai_sighting.h"
#include "game/duel/ai_steering.h"
#include "game/duel/opponent_brain.h"

namespace rd {
class FieldReader;
class GameObject;
}

namespace game {

class AiBrain final : public rd::Behaviour, public IOpponentBrain {
 public:
  static void Fields(AiBrain& b, rd::FieldReader& f);

  // The fighter's level; 0 takes the match configuration's AiLevel at start.
  int level = 0;

  void Begin(PlayerDirection& fighter) override;
  void Decide(PlayerDirection& fighter) override;
  rd::Vec2 Chase(PlayerDirection& fighter) override;

  // The body the fighter runs at: its target, else the torso of the player it follows (for the
  // left fighter, when the computer plays it, the right fighter's torso).
  rd::GameObject* Chased(const PlayerDirection& fighter) const;

 private:
  // Where the fighter sees the body it chases this step (see OpponentSighting).
  rd::Vec2 Sight(const PlayerDirection& fighter, rd::GameObject& chased);
  // What lies ahead of the torso on `side` (+1 right, -1 left): ground `ahead` of it, or a
  // landing past a drop.
  LedgeView LookAhead(const PlayerDirection& fighter, float side, float ahead) const;
  bool GroundUnder(rd::Vec2 from, float depth) const;
  // Whether the special move the decision releases (by zeroing the next step) may go off: not
  // while it would carry the fighter over a drop along the way it steers.
  bool SafeToRelease(const PlayerDirection& fighter) const;
  // Whether an opponent's weapon is in the space the fighter's torso and legs step into next.
  bool BladeAhead(const PlayerDirection& fighter, float side) const;

  // Whether the fighter hops this step: chasing, it has not closed the gap for a while.
  bool Hopping(const PlayerDirection& fighter, const rd::GameObject& chased);

  // Running at its opponent: not waving, standing still or holding the stick up or down.
  static bool IsChasing(const PlayerDirection& fighter);

  OpponentSighting sighting_;
  ChaseProgress progress_;
  rd::Handle<rd::GameObject> sighted_;  // the body sighting_ has seen
};

}  // namespace game
