#include "game/duel/ai_sighting.h"

#include <algorithm>
#include <cmath>

#include "game/duel/ai_weights.h"

namespace game {

namespace {

constexpr size_t kLongestLag = OpponentSighting::kUpDownStepsPerLevel * (kAiLevelMax - kAiLevelMin);

}  // namespace

rd::Vec2 OpponentSighting::Ago(int steps) const {
  const int newest = static_cast<int>(seen_.size()) - 1;
  return seen_[static_cast<size_t>(std::max(newest - steps, 0))];
}

rd::Vec2 OpponentSighting::See(rd::Vec2 actual, float ownX, int level) {
  seen_.push_back(actual);
  while (seen_.size() > kLongestLag + 1) seen_.pop_front();
  const int below = kAiLevelMax - ClampAiLevel(level);
  const float lateX = Ago(kAcrossStepsPerLevel * below).x;
  const bool coming = std::fabs(actual.x - ownX) < std::fabs(lateX - ownX);
  return {coming ? lateX : actual.x, Ago(kUpDownStepsPerLevel * below).y};
}

}  // namespace game
