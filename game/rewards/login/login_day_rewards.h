#pragma once
// What each of the seven login days pays: coins or gems (multiplied when claimed by video) or a
// character, and where its fly-in starts on the menu.
#include <string>

namespace game {

enum class LoginRewardKind { Coins, Gems, Character };

struct LoginDayReward {
  LoginRewardKind kind = LoginRewardKind::Coins;
  int amount = 0;           // coins or gems of a plain claim
  const char* character = "";  // the character a gift day unlocks
  int videoMultiplier = 1;  // 1: no video offer
  int anchor = 0;           // the fly-in origin on the menu
};

// The reward of day 1 to 7; null for any other day (nothing to claim).
const LoginDayReward* LoginRewardOfDay(int day);

// A whole number with a point between thousands: 15000 -> "15.000".
std::string PointGrouped(int value);

}  // namespace game
