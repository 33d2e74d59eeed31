#pragma once
// The free chest's draws as plain functions of their numbers: what an opening gives, and what the
// second draw after a duplicate gives. Applying them to the profile is the chest screen's work.
#include <optional>
#include <span>
#include <string>

#include "game/core/database.h"
#include "game/rewards/reward_draw.h"

namespace game {

enum class ChestPrize { Coins, Weapon, Character, Gems };

struct ChestOutcome {
  ChestPrize kind = ChestPrize::Coins;
  int amount = 0;  // coins or gems
  int item = 0;    // weapon index, or character position in the catalogue
};

// One opening: r from 1 to 100 picks coins (1-50: 3000 to 5000), a weapon uniformly over all
// (51-70), a character by `characterWeights` (71-90) or gems (91-100: 10 to 20).
ChestOutcome DrawChest(WholeNumbers& numbers, int weaponCount, std::span<const int> characterWeights);

// The second draw after a duplicate weapon: with even odds any weapon, or one of the locked ones
// (nothing when every weapon is owned).
std::optional<int> RedrawWeapon(WholeNumbers& numbers, const Database& profile, int weaponCount);

}  // namespace game
