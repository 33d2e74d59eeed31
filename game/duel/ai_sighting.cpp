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

bool OpponentSighting::HoldingAfterWarp(rd::Vec2 actual) {
  if (!seen_.empty() && (actual - seen_.back()).Length() > kWarpDistance) {
    if (warpHold_ == 0) vanishedAt_ = seen_.back();
    // What was seen before the warp says nothing of how it moves from here.
    seen_.clear();
    // Back through the portal it left by: seen where it is again.
    const bool back = warpHold_ > 0 && (actual - vanishedAt_).Length() <= kWarpDistance;
    warpHold_ = back ? 0 : kWarpHoldSteps;
  }
  if (warpHold_ == 0) return false;
  --warpHold_;
  return true;
}

rd::Vec2 OpponentSighting::See(rd::Vec2 actual, float ownX, int level) {
  const bool holding = HoldingAfterWarp(actual);
  seen_.push_back(actual);
  while (seen_.size() > kLongestLag + 1) seen_.pop_front();
  if (holding) return vanishedAt_;
  const int below = kAiLevelMax - ClampAiLevel(level);
  const float lateX = Ago(kAcrossStepsPerLevel * below).x;
  const bool coming = std::fabs(actual.x - ownX) < std::fabs(lateX - ownX);
  return {coming ? lateX : actual.x, Ago(kUpDownStepsPerLevel * below).y};
}

}  // namespace game
