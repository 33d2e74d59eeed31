#pragma once
// Where a computer fighter sees the body it runs at. The strongest level sees it where it is; a
// weaker one reacts late to its opponent's moves: it sees an opponent coming at it a moment after
// it came, and a rise or a drop (a jump, a fall, a stagger) later still. In a fight the aim decides
// who lands the blows, so this lag is what sets neighbouring levels apart, the decision weights
// alone barely do above level 5. An opponent going away, or standing still, is seen where it is
// across: even a weak computer walks straight up to a player who does not move. An opponent gone
// through a portal is looked for where it vanished a while before the fighter turns round.
#include <deque>

#include "engine/core/math.h"

namespace game {

class OpponentSighting {
 public:
  // Physics steps of lag for each level below the strongest: across, for an opponent coming
  // closer, and up or down. Level 1 sees an opponent coming 0.64 s late, a jump 1.92 s late.
  static constexpr int kAcrossStepsPerLevel = 4, kUpDownStepsPerLevel = 12;

  // A body that moves this far in one step has gone through a portal (or been teleported). The
  // fighter keeps running at the place it vanished from for kWarpHoldSteps, or for as long as it
  // keeps coming back there: an opponent caught between two portals flickers from one to the
  // other, and a fighter that turned round at each flicker would never reach either.
  static constexpr float kWarpDistance = 4.f;
  static constexpr int kWarpHoldSteps = 75;

  // Records where the chased body is this step; returns where a fighter of `level`, its steering
  // point at `ownX`, sees it.
  rd::Vec2 See(rd::Vec2 actual, float ownX, int level);
  // A new body to chase: what was seen of the old one no longer counts.
  void Forget() {
    seen_.clear();
    warpHold_ = 0;
  }

 private:
  rd::Vec2 Ago(int steps) const;
  // Notes a warp of the body seen at `actual`; true while the fighter holds to where it vanished.
  bool HoldingAfterWarp(rd::Vec2 actual);

  std::deque<rd::Vec2> seen_;  // this step's last, kept as long as the longest lag
  rd::Vec2 vanishedAt_;
  int warpHold_ = 0;  // steps left holding to vanishedAt_
};

}  // namespace game
