#pragma once
// The coins a round adds to the match's total: a won round pays 200 and one per percent of the
// player's health left, the 2:0 sweep 200 more; a lost round pays 150 less one per percent of
// health the opponent kept.
namespace game {

// scoreAfter is playerBo - enemyBo once the round has been counted.
int RoundCoins(bool isPlayerWin, float hpPlayer, float hpEnemy, int scoreAfter);

}  // namespace game
