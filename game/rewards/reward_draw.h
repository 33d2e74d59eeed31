#pragma once
// The chance draws the reward screens share. Each asks for whole numbers in closed ranges from a
// WholeNumbers source: the game answers from a random stream, tests from a script, so every draw
// is a plain function of its numbers.
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/services/services.h"
#include "game/core/database.h"

namespace game {

class WholeNumbers {
 public:
  virtual ~WholeNumbers() = default;
  // A whole number from min to max, both included; min when max is below it.
  virtual int Between(int min, int max) = 0;
};

// Whole numbers from one of the engine's random streams.
class StreamNumbers final : public WholeNumbers {
 public:
  explicit StreamNumbers(rd::Random& random) : random_(random) {}
  int Between(int min, int max) override;

 private:
  rd::Random& random_;
};

// A position by weight: b is drawn from 1 to the sum of the weights and the first position whose
// running sum reaches b is chosen. Negative weights count as 0. An empty or all-zero list draws
// nothing and gives position 0.
int WeightedPick(WholeNumbers& numbers, std::span<const int> weights);

// One entry of `choices`, each equally likely; nothing when the list is empty (no number drawn).
std::optional<int> PickOne(WholeNumbers& numbers, std::span<const int> choices);

// The weapon indexes of the profile whose record is locked, in list order.
std::vector<int> LockedWeaponIndexes(const Database& profile);
// The positions in `ids` (a catalogue's character ids) whose profile record is locked; an id the
// profile has no record of is left out, since there is nothing to unlock.
std::vector<int> LockedCharacterPositions(const Database& profile, std::span<const std::string> ids);

// A locked weapon index or catalogue character position, each equally likely; nothing when all
// are owned.
std::optional<int> PickLockedWeapon(WholeNumbers& numbers, const Database& profile);
std::optional<int> PickLockedCharacter(WholeNumbers& numbers, const Database& profile, std::span<const std::string> ids);

}  // namespace game
