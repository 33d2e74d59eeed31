#pragma once
// A round read from outside the fight (the simulator, tests): who won as the match score counts
// it, and why. The match score is what counts: when a bar and a zone, or both bars, fire in the
// same step, the configuration's counters count each of them, but only the first reaches the
// score the players see.
#include <optional>

namespace rd {
class World;
}

namespace game {

struct MatchScore {
  int left = 0, right = 0;  // rounds won by the blue (left) and the red (right) fighter
};

struct FightersHealth {
  float left = 1, right = 1;  // a side without a bar counts as full
};

enum class RoundEndCause { kHealth, kZone };

struct RoundVerdict {
  bool leftWins = false;
  RoundEndCause cause = RoundEndCause::kZone;
};

MatchScore ReadMatchScore();
FightersHealth ReadHealth(rd::World& world);
// The round the score counted since `before`, if one was.
std::optional<RoundVerdict> ReadRoundVerdict(rd::World& world, MatchScore before);
// Calls a round still being played for the healthier side, or for `tieToLeft`'s side when both
// have the same health, as any other round end: heads frozen, zones closed, counted once.
void DecideRoundOnHealth(rd::World& world, bool tieToLeft);

}  // namespace game
