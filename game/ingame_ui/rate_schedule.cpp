/*
 * Counts a win first and compares afterwards, so the win that reaches a threshold opens its prompt
 * at once. The new stage is only returned; the caller has to keep it.
 */
#include "game/ingame_ui/rate_schedule.h"

namespace game {

namespace {
constexpr int kGiftWins = 4;
constexpr int kDay2Wins = 2;
constexpr int kDay3Wins = 1;
constexpr int kFullStars = 5;

void CountWin(Database& db, int stage, int loginDay) {
  if (stage == 0) db.countShowRate += 1;
  else if (stage == 1 && loginDay == 2) db.countShowRateDay2 += 1;
  else if (stage == 2 && loginDay == 3) db.countShowRateDay3 += 1;
}
}  // namespace

RateStep ScheduleRatePrompt(Database& db, int stage, int loginDay, int starRate, bool isWin) {
  if (isWin) CountWin(db, stage, loginDay);
  bool rated = starRate == kFullStars;
  // The fourth win takes the counter from 3 to 4 and returns stage 1, after which CountWin leaves
  // this counter alone.
  if (stage == 0 && db.countShowRate == kGiftWins) return {RatePrompt::Gift, 1};
  if (stage == 1 && db.countShowRateDay2 == kDay2Wins && !rated) return {RatePrompt::Rating, 2};
  if (stage == 2 && db.countShowRateDay3 == kDay3Wins && !rated) return {RatePrompt::Rating, 3};
  return {RatePrompt::None, stage};
}

}  // namespace game
