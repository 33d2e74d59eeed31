#include "game/duel/fight_chance.h"

#include "engine/services/services.h"
#include "game/core/manager.h"

namespace game {

rd::Random& FightChance(rd::World& world) {
  rd::Services& services = rd::Services::Of(world);
  const Manager* manager = Manager::Existing();
  // Without a manager (a practice world, a test) there is no round flow: everything is the fight.
  if (!manager) return services.random();
  switch (manager->gameState) {
    case GameState::CountDown: return services.Stream(kCountdownStream);
    case GameState::EndGame: return services.Stream(kRoundEndStream);
    default: return services.random();
  }
}

}  // namespace game
