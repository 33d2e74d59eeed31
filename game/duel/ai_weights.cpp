/*
 * Turns a level into the weights a decision draws from, then cuts some of them for levels below 7.
 */
#include "game/duel/ai_weights.h"

#include <algorithm>

#include "game/duel/player_direction.h"

namespace game {

int ClampAiLevel(int level) { return std::clamp(level, kAiLevelMin, kAiLevelMax); }

// Level 9 gets 0 for both R_Random and R_DoNothing, so it neither waves nor stands still.
void ApplyAiWeights(PlayerDirection& fighter, int level) {
  const int l = ClampAiLevel(level);
  fighter.Level = l;
  fighter.R_Seek = 11 * l + 5;
  fighter.R_Random = 27 - 3 * l;
  fighter.R_Shield = 3 * l + 3;
  fighter.R_Jump = 2 * l;
  fighter.R_Ability = l * l + 15;
  fighter.R_DoNothing = 4 * (9 - l);
  LowerAiWeights(fighter);
}

void LowerAiWeights(PlayerDirection& fighter) {
  if (fighter.Level < 4) {
    fighter.R_Ability = 1;
    fighter.R_Shield = 1;
  } else if (fighter.Level < 7) {
    fighter.R_Shield = 1;
  }
}

}  // namespace game
