/*
 * Filters the player's id out of the roster and draws one of the remaining entries.
 */
#include "game/duel/appearance_opponent.h"

#include "engine/services/services.h"

namespace game {

std::string DrawOpponent(const std::vector<std::string>& roster, const std::string& player, rd::Random& random) {
  std::vector<std::string> others;
  for (const std::string& id : roster)
    if (id != player) others.push_back(id);
  const std::vector<std::string>& pool = others.empty() ? roster : others;
  // Must come before the draw, as an empty pool has no valid index.
  if (pool.empty()) return {};
  return pool[size_t(random.Range(0, int(pool.size())))];
}

}  // namespace game
