#pragma once
// When the end screens ask for a rating. The stage (preference "FirstRate") only moves forward:
// 0, the rate gift after the fourth win; 1, the rating popup after two wins on the second login
// day; 2, once more after a win on the third day; 3, never again. Five stars given ("StarRate")
// end the later prompts early.
#include "game/core/database.h"

namespace game {

enum class RatePrompt { None, Gift, Rating };

struct RateStep {
  RatePrompt prompt = RatePrompt::None;
  int stage = 0;  // the stage after this end screen
};

// Counts a win into the profile's counters for the stage, then says what to open.
RateStep ScheduleRatePrompt(Database& db, int stage, int loginDay, int starRate, bool isWin);

}  // namespace game
