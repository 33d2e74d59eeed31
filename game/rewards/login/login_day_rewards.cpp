/*
 * Looks up the reward for a login day in a fixed table and formats whole numbers with dots between
 * thousands.
 */
#include "game/rewards/login/login_day_rewards.h"

#include <array>

#include "game/core/character_ids.h"

namespace game {

namespace {

using K = LoginRewardKind;

const std::array<LoginDayReward, 7> kDays = {{
    {K::Coins, 2000, "", 3, 0},
    {K::Coins, 3000, "", 3, 1},
    {K::Character, 0, character_id::kMurk, 1, 0},
    {K::Gems, 50, "", 2, 5},
    {K::Coins, 5000, "", 3, 2},
    {K::Gems, 100, "", 2, 6},
    {K::Character, 0, character_id::kCopperclad, 1, 0},
}};

}  // namespace

const LoginDayReward* LoginRewardOfDay(int day) {
  // Days count from 1, so day 1 reads entry 0. A login count that has run past 7 gets null, which
  // callers must handle.
  if (day < 1 || day > static_cast<int>(kDays.size())) return nullptr;
  return &kDays[static_cast<size_t>(day - 1)];
}

std::string PointGrouped(int value) {
  std::string digits = std::to_string(value < 0 ? -value : value);
  std::string out;
  for (size_t i = 0; i < digits.size(); ++i) {
    // A dot goes in wherever a multiple of three digits remains: 12345 becomes "12.345", while 123
    // gets none at its start.
    if (i > 0 && (digits.size() - i) % 3 == 0) out += '.';
    out += digits[i];
  }
  return value < 0 ? "-" + out : out;
}

}  // namespace game
