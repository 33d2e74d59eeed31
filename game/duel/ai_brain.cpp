#include "game/duel/ai_brain.h"

#include "engine/core/world.h"
#include "engine/physics/rigid_body.h"
#include "engine/services/services.h"
#include "game/duel/ai_decision.h"
#include "game/duel/ai_weights.h"
#include "game/duel/game_manager.h"
#include "game/duel/player_direction.h"

namespace game {

void AiBrain::Begin(PlayerDirection& fighter) {
  int l = level;
  if (l == 0) l = fighter.SkinChoose ? fighter.SkinChoose->AiLevel : kAiLevelMin;
  ApplyAiWeights(fighter, l);
}

void AiBrain::Decide(PlayerDirection& fighter) {
  AiDice dice = AiDice::From(rd::Services::Of(world()).random());
  if (fighter.IsHuman)
    DecideStickman(fighter, dice);
  else
    DecideWanderer(fighter, dice);
}

rd::GameObject* AiBrain::Chased(const PlayerDirection& fighter) const {
  if (rd::GameObject* t = fighter.target.get()) return t;
  const GameManager* config = fighter.SkinChoose.get();
  if (config && config->TwoPlayerSurvival && fighter.AiSuivrePlayer == 1)
    if (rd::GameObject* second = world().Find("Corps d")) return second;
  return world().Find("Corps");
}

rd::Vec2 AiBrain::Chase(PlayerDirection& fighter) {
  rd::GameObject* chased = Chased(fighter);
  if (!chased) return {};
  rd::RigidBody* body = fighter.rb.get();
  rd::Vec2 from = body ? body->position() : fighter.transform().position();
  return (chased->transform.position() - from).Normalized();
}

}  // namespace game
