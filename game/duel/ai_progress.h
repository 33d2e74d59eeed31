#pragma once
// Whether a computer fighter running at its opponent is getting anywhere. Against a post, a
// chimney or a step it cannot walk over, or held off by a blade it will not walk into, it would
// press on the spot for the rest of the round; once the gap to its opponent has not closed for a
// while, it hops up and across instead, over what holds it back.
namespace game {

class ChaseProgress {
 public:
  // Steps the gap must stay open before the fighter hops, and how long the hop lasts.
  static constexpr int kStuckSteps = 40, kHopSteps = 25;
  // The gap must close by this much over kStuckSteps to count as progress; within kCloseGap the
  // fighter is at its opponent already (pressing, striking) and never hops.
  static constexpr float kMinProgress = 0.5f, kCloseGap = 2.5f;

  // One chasing step with `gap` the horizontal distance to the opponent; true while hopping.
  bool Step(float gap);
  // The fighter is not chasing this step (waving, standing, holding the stick): start afresh.
  void Reset();

 private:
  int stalled_ = 0;      // chasing steps since the gap last closed by kMinProgress
  float bestGap_ = 0;    // the gap at that moment
  int hopLeft_ = 0;
};

}  // namespace game
