#include "game/arenas/arena_choice.h"

#include <algorithm>

#include "engine/services/services.h"
#include "game/arenas/arena_table.h"

namespace game {

std::vector<int> ArenaDrawPool(int lowest, bool healthBars) {
  std::vector<int> pool;
  for (int n = std::clamp(lowest, kSurvivalArena, kLastArena); n <= kLastArena; ++n) {
    if (n == kRandomArena) continue;
    if (!healthBars && n == kCalmArena) continue;
    pool.push_back(n);
  }
  return pool;
}

int DrawArena(int lowest, bool healthBars, rd::Random& random) {
  auto pool = ArenaDrawPool(lowest, healthBars);
  return pool[random.Range(0, static_cast<int>(pool.size()))];
}

ArenaChoice ChooseArena(const ArenaRequest& request, rd::Random& random) {
  ArenaChoice choice;
  if (request.survival)
    choice.number = kSurvivalArena;
  else if (request.asked == kRandomArena)
    choice.number = DrawArena(request.lowest, request.healthBars, random);
  else if (request.asked == kTestArena)
    choice.number = kTestArena;
  else
    choice.number = std::clamp(request.asked, 0, kLastArena);
  if (request.inMenuScene) choice.number = kCalmArena;
  if (request.useRevivalCache) {
    choice.number = request.revivalCache;
    choice.clearRevivalCache = true;
  }
  if (request.tutorial) choice.number = kCalmArena;
  return choice;
}

}  // namespace game
