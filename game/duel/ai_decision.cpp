/*
 * Steers a computer fighter by chance. For a stick-man, the lowered weights are summed, Pick maps
 * one draw to a choice, Apply writes it to the fighter and a last draw may zero ability. A
 * wanderer uses no weights: its first draw chooses between wandering and pausing.
 */
#include "game/duel/ai_decision.h"

#include <cmath>

#include "game/duel/ai_weights.h"
#include "game/duel/player_direction.h"

namespace game {

namespace {

constexpr float kWanderDeviation = 0.7f;
constexpr int kWandererPause = 2;

// Picks the branch from the running sums; a lands in [0, total), so the last branch always takes it.
AiChoice Pick(const PlayerDirection& f, int a) {
  // With the level 5 weights 60, 12, 1, 10 and 16 the total is 99: draws 0 to 60 chase, 61 to 72
  // wave, 73 holds down, 74 to 83 hold up and 84 to 98 stand still.
  int sum = f.R_Seek;
  if (a <= sum) return AiChoice::kChase;
  if (a <= (sum += f.R_Random)) return AiChoice::kWave;
  if (a <= (sum += f.R_Shield)) return AiChoice::kHoldDown;
  if (a <= (sum += f.R_Jump)) return AiChoice::kHoldUp;
  return AiChoice::kStandStill;
}

// Applies the branch; true when the follow-up test may zero the next step.
bool Apply(PlayerDirection& f, AiChoice choice, const AiDice& dice) {
  switch (choice) {
    case AiChoice::kChase:
      f.DeviationX = f.DeviationY = 0;
      return true;
    case AiChoice::kWave:
      f.DeviationX = dice.real(-1, 1);
      f.DeviationY = dice.real(-1, 1);
      f.PauseSeek = 0;
      return false;
    case AiChoice::kHoldDown:
      f.DeviationY = -kAiHoldDeviation;
      return dice.whole(0, 2) == 1;
    case AiChoice::kHoldUp:
      f.DeviationY = kAiHoldDeviation;
      return dice.whole(0, 2) == 1;
    case AiChoice::kStandStill:
      f.PauseSeek = 0;
      return false;
  }
  return false;
}

}  // namespace

AiChoice DecideStickman(PlayerDirection& f, const AiDice& dice) {
  f.Level = ClampAiLevel(f.Level);
  LowerAiWeights(f);
  const int total = f.R_Seek + f.R_Random + f.R_Shield + f.R_Jump + f.R_DoNothing;
  const AiChoice choice = Pick(f, dice.whole(0, total));
  // Set before Apply, which clears PauseSeek for a wave or a stand-still.
  f.PauseSeek = 1;
  f.ability = 1;
  const bool followUp = Apply(f, choice, dice);
  const int b = dice.whole(0, 100);
  // Only a chase passes the last test, a hold having just set DeviationY to plus or minus 30.
  if (followUp && b <= f.R_Ability && std::fabs(f.DeviationY) != kAiHoldDeviation) f.ability = 0;
  return choice;
}

void DecideWanderer(PlayerDirection& f, const AiDice& dice) {
  f.PowerWeapon = dice.whole(0, 4);
  if (f.PowerWeapon != kWandererPause) {
    f.DeviationX = dice.real(-kWanderDeviation, kWanderDeviation);
    f.DeviationY = dice.real(-kWanderDeviation, kWanderDeviation);
    return;
  }
  f.DeviationX = f.DeviationY = 0;
  f.direction = {};
  f.AiFollowPlayer = dice.whole(0, 2);
}

}  // namespace game
