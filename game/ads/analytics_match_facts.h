#pragma once
// What the end-of-match report needs to know of the match itself. The match configuration and
// the survival run sit above the ad front, so they answer through these when they are installed;
// unset, the profile's weapon choice stands in for the match weapon and the rest reads 0.
#include <functional>

namespace game {

struct AnalyticsMatchFacts {
  static inline std::function<int()> matchWeaponNumber;  // player 1's weapon number, 0 = random
  static inline std::function<int()> matchAiLevel;
  static inline std::function<int()> survivalRound;       // the survival run's current round
};

}  // namespace game
