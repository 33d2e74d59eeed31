/*
 * Pays by whole percents of health, fractions dropped: a win at 0.5 health with scoreAfter 2 gives
 * 200 + 50 + 200 = 450, a loss to an enemy at 0.5 gives 150 - 50 = 100.
 */
#include "game/ingame_ui/round_coins.h"

namespace game {

namespace {
constexpr int kWinBase = 200;
constexpr int kSweepBonus = 200;
constexpr int kLoseBase = 150;
constexpr int kSweepScore = 2;

int Percent(float hp) { return static_cast<int>(hp * 100); }
}  // namespace

int RoundCoins(bool isPlayerWin, float hpPlayer, float hpEnemy, int scoreAfter) {
  if (!isPlayerWin) return kLoseBase - Percent(hpEnemy);
  return kWinBase + Percent(hpPlayer) + (scoreAfter == kSweepScore ? kSweepBonus : 0);
}

}  // namespace game
