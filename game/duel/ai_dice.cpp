/*
 * Wraps a random source's two Range overloads as dice; the source must outlive them.
 */
#include "game/duel/ai_dice.h"

#include "engine/services/services.h"

namespace game {

AiDice AiDice::From(rd::Random& random) {
  return {[&random](int lo, int hi) { return random.Range(lo, hi); },
          [&random](float lo, float hi) { return random.Range(lo, hi); }};
}

}  // namespace game
