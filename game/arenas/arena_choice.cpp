#include "game/arenas/arena_choice.h"

#include <algorithm>

#include "engine/services/services.h"
#include "game/arenas/arena_table.h"

namespace game {

std::vector<int> ArenaDrawPool(const ArenaTable& table, int lowest, bool healthBars) {
  // A lowest number past the last drawable arena still leaves that arena in the pool.
  int lastDrawable = kSurvivalArena;
  for (const ArenaRow& row : table.rows())
    if (!row.showcase) lastDrawable = std::max(lastDrawable, row.number);
  int from = std::clamp(lowest, kSurvivalArena, lastDrawable);
  std::vector<int> pool;
  for (const ArenaRow& row : table.rows()) {
    if (row.number < from || row.showcase) continue;
    if (!healthBars && row.number == kCalmArena) continue;
    pool.push_back(row.number);
  }
  std::sort(pool.begin(), pool.end());  // the draw must not depend on the order rows are listed in
  return pool;
}

int DrawArena(const ArenaTable& table, int lowest, bool healthBars, rd::Random& random) {
  auto pool = ArenaDrawPool(table, lowest, healthBars);
  if (pool.empty()) return kCalmArena;  // a table without arenas refuses to load; never index none
  return pool[random.Range(0, static_cast<int>(pool.size()))];
}

ArenaChoice ChooseArena(const ArenaTable& table, const ArenaRequest& request, rd::Random& random) {
  ArenaChoice choice;
  if (request.survival)
    choice.number = kSurvivalArena;
  else if (!request.asked)
    choice.number = DrawArena(table, request.lowest, request.healthBars, random);
  else
    choice.number = std::clamp(*request.asked, 0, std::max(0, table.highest()));
  if (request.inMenuScene) choice.number = kCalmArena;
  if (request.useRevivalCache) {
    choice.number = request.revivalCache;
    choice.clearRevivalCache = true;
  }
  if (request.tutorial) choice.number = kCalmArena;
  return choice;
}

}  // namespace game
