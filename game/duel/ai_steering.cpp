#include "game/duel/ai_steering.h"

#include <algorithm>

namespace game {

namespace {
// A ledge turns the fighter round at this fraction of its chase speed.
constexpr float kLedgeBackOff = 0.5f;
}  // namespace

rd::Vec2 HoldAtLedge(rd::Vec2 direction, bool groundAhead) {
  if (groundAhead || direction.x == 0) return direction;
  float back = direction.x > 0 ? -kLedgeBackOff : kLedgeBackOff;
  return {back, std::max(direction.y, 0.f)};
}

}  // namespace game
