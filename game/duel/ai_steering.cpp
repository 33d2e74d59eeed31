#include "game/duel/ai_steering.h"

#include <algorithm>

namespace game {

namespace {

// A ledge or a blade turns the fighter round at this fraction of its chase speed.
constexpr float kBackOff = 0.5f;
// A leap rises as much as it crosses.
constexpr float kLeapRise = 1.f;

float SideOf(rd::Vec2 direction) { return direction.x > 0 ? 1.f : -1.f; }

// Away from what is ahead, keeping any climb but no dive.
rd::Vec2 BackOff(rd::Vec2 direction) { return {-SideOf(direction) * kBackOff, std::max(direction.y, 0.f)}; }

}  // namespace

rd::Vec2 HoldAtLedge(rd::Vec2 direction, const LedgeView& view) {
  if (view.groundAhead || direction.x == 0) return direction;
  if (view.landingAhead && view.canClimb)
    return rd::Vec2{SideOf(direction), std::max(kLeapRise, direction.y)}.Normalized();
  return BackOff(direction);
}

rd::Vec2 HopOver(float side) { return rd::Vec2{side, kLeapRise}.Normalized(); }

rd::Vec2 KeepOffBlade(rd::Vec2 direction, const BladeView& view) {
  if (!view.bladeAhead || view.strikeInReach || direction.x == 0) return direction;
  return BackOff(direction);
}

}  // namespace game
