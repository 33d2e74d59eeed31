/*
 * Draws chest prizes from the number source it is handed and changes no profile. One roll settles
 * the kind of prize, and a further draw settles the amount or the item.
 */
#include "game/rewards/chest/chest_draw.h"

namespace game {

namespace {

constexpr int kCoinUnit = 1000, kGemUnit = 5;

int AnyWeapon(WholeNumbers& numbers, int weaponCount) { return numbers.Between(0, weaponCount - 1); }

}  // namespace

ChestOutcome DrawChest(WholeNumbers& numbers, int weaponCount, std::span<const int> characterWeights) {
  int r = numbers.Between(1, 100);
  // Amounts move in whole units: a second roll of 4 gives 1000 * 4 = 4000 coins.
  if (r <= 50) return {ChestPrize::Coins, kCoinUnit * numbers.Between(3, 5), 0};
  if (r <= 70) return {ChestPrize::Weapon, 0, AnyWeapon(numbers, weaponCount)};
  if (r <= 90) return {ChestPrize::Character, 0, WeightedPick(numbers, characterWeights)};
  return {ChestPrize::Gems, kGemUnit * numbers.Between(2, 4), 0};
}

std::optional<int> RedrawWeapon(WholeNumbers& numbers, const Database& profile, int weaponCount) {
  // This half can land on an owned weapon again.
  if (numbers.Between(0, 1) == 0) return AnyWeapon(numbers, weaponCount);
  return PickLockedWeapon(numbers, profile);
}

}  // namespace game
