/*
 * Turns whole numbers from a source into choices: a weighted position, an equally likely entry, or
 * something still locked in the profile. The two locked pickers first gather what is locked and
 * hand that list to PickOne, so the number drawn is a place in the filtered list, not a weapon
 * index or catalogue position.
 */
#include "game/rewards/reward_draw.h"

#include <algorithm>
#include <climits>

namespace game {

int StreamNumbers::Between(int min, int max) {
  if (max <= min) return min;
  // Range's upper end is excluded; a range ending at INT_MAX is drawn one short of it.
  return random_.Range(min, max == INT_MAX ? max : max + 1);
}

int WeightedPick(WholeNumbers& numbers, std::span<const int> weights) {
  long long total = 0;
  for (int w : weights) total += std::max(w, 0);
  if (total <= 0) return 0;
  // With weights 50, 0 and 30, b runs from 1 to 80: 50 gives position 0 and 51 gives position 2.
  // The zero weight adds nothing to the sum, so it can never be the first to reach b.
  long long b = numbers.Between(1, static_cast<int>(std::min<long long>(total, INT_MAX)));
  long long sum = 0;
  for (size_t i = 0; i < weights.size(); ++i) {
    sum += std::max(weights[i], 0);
    if (sum >= b) return static_cast<int>(i);
  }
  return 0;
}

std::optional<int> PickOne(WholeNumbers& numbers, std::span<const int> choices) {
  if (choices.empty()) return std::nullopt;
  int at = numbers.Between(0, static_cast<int>(choices.size()) - 1);
  // The clamp keeps the index inside the list even if a source answers outside the range it was
  // asked for.
  return choices[std::clamp(at, 0, static_cast<int>(choices.size()) - 1)];
}

std::vector<int> LockedWeaponIndexes(const Database& profile) {
  std::vector<int> locked;
  for (size_t i = 0; i < profile.weapons.size(); ++i)
    if (!profile.weapons[i].isUnlock) locked.push_back(static_cast<int>(i));
  return locked;
}

std::vector<int> LockedCharacterPositions(const Database& profile, std::span<const std::string> ids) {
  std::vector<int> locked;
  for (size_t i = 0; i < ids.size(); ++i)
    if (const CharacterDB* record = profile.characters.Find(ids[i]); record && !record->isUnlock)
      locked.push_back(static_cast<int>(i));
  return locked;
}

std::optional<int> PickLockedWeapon(WholeNumbers& numbers, const Database& profile) {
  return PickOne(numbers, LockedWeaponIndexes(profile));
}

std::optional<int> PickLockedCharacter(WholeNumbers& numbers, const Database& profile, std::span<const std::string> ids) {
  return PickOne(numbers, LockedCharacterPositions(profile, ids));
}

}  // namespace game
