/*
 * Alternates between watching the gap and hopping; a running hop ignores the gap.
 */
#include "game/duel/ai_progress.h"

namespace game {

bool ChaseProgress::Step(float gap) {
  if (hopLeft_ > 0) {
    --hopLeft_;
    // Clearing stalled_ makes the next step take its gap as the new baseline.
    if (hopLeft_ == 0) Reset();
    return true;
  }
  if (gap <= kCloseGap || stalled_ == 0 || gap < bestGap_ - kMinProgress) {
    stalled_ = 1;
    bestGap_ = gap;
    return false;
  }
  if (++stalled_ < kStuckSteps) return false;
  hopLeft_ = kHopSteps - 1;  // this step is the hop's first
  return true;
}

void ChaseProgress::Reset() {
  stalled_ = 0;
  hopLeft_ = 0;
}

}  // namespace game
