#include "game/duel/ai_brain.h"

#include "engine/core/world.h"
#include "engine/physics/layer_matrix.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigid_body.h"
#include "game/duel/ai_decision.h"
#include "game/duel/ai_steering.h"
#include "game/duel/ai_weights.h"
#include "game/duel/fight_chance.h"
#include "game/duel/game_manager.h"
#include "game/duel/player_direction.h"

namespace game {

namespace {

constexpr int kGroundLayer = 10, kTerrainLayer = 16;
// The ledge test looks this far ahead of the torso and this far down.
constexpr float kLedgeLookAhead = 1.6f, kLedgeDepth = 9.f;

rd::Vec2 PositionOf(const PlayerDirection& f) {
  rd::RigidBody* body = f.rb.get();
  return body ? body->position() : f.transform().position();
}

}  // namespace

void AiBrain::Begin(PlayerDirection& fighter) {
  int l = level;
  if (l == 0) l = fighter.SkinChoose ? fighter.SkinChoose->AiLevel : kAiLevelMin;
  ApplyAiWeights(fighter, l);
}

void AiBrain::Decide(PlayerDirection& fighter) {
  AiDice dice = AiDice::From(FightChance(world()));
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
  // "Corps" is the left fighter's own torso: the left fighter runs at the right one's.
  if (!fighter.PlayerOneOrTwo)
    if (rd::GameObject* right = world().Find("Perso 2"))
      if (rd::GameObject* torso = right->Find("Corps")) return torso;
  return world().Find("Corps");
}

bool AiBrain::GroundAhead(const PlayerDirection& fighter, float side) const {
  rd::RigidBody* torso = fighter.RelativeCorpsPoint.get();
  if (!torso) return true;
  rd::Vec2 ahead = torso->position() + rd::Vec2{side * kLedgeLookAhead, 0};
  uint32_t mask = rd::LayerBit(kGroundLayer) | rd::LayerBit(kTerrainLayer);
  return rd::PhysicsWorld::Of(world()).Raycast(ahead, {0, -1}, kLedgeDepth, mask).has_value();
}

// The routine's chase, kept from running off the arena: a computer fighter that steps over a
// ledge loses the round by itself.
rd::Vec2 AiBrain::Chase(PlayerDirection& fighter) {
  rd::GameObject* chased = Chased(fighter);
  if (!chased) return {};
  rd::Vec2 chase = (chased->transform.position() - PositionOf(fighter)).Normalized();
  if (!fighter.IsHuman || chase.x == 0) return chase;
  return HoldAtLedge(chase, GroundAhead(fighter, chase.x > 0 ? 1.f : -1.f));
}

}  // namespace game
