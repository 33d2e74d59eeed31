#pragma once
// Slow motion for a dramatic moment: the game clock drops to a crawl and climbs back to normal
// speed over a couple of real seconds. The physics step shrinks with the clock, so bodies keep
// moving smoothly instead of jumping from one long step to the next.
#include "engine/core/behaviour.h"

namespace rd {
class FieldReader;
}

namespace game {

class TimerManager final : public rd::Behaviour {
 public:
  static void Fields(TimerManager& t, rd::FieldReader& f);

  static constexpr float kNormalStep = 0.02f;  // game seconds per physics step at normal speed

  bool isSlowMotion = false;
  float slowdownFactor = 0.05f;
  float slowdownLength = 2;  // real seconds from slowdownFactor back to normal speed
  // Designer choice: the blow that decides a round plays in slow motion.
  bool slowOnRoundEnd = false;

  void SlowMotion();
  // The clock speed slow motion has reached (1 outside slow motion).
  float slowScale() const { return scale_; }

  void Update() override;
  void OnDestroy() override;

 private:
  void Apply();
  void Finish();
  bool RoundJustDecided();

  float scale_ = 1;
  bool roundWasPlaying_ = false;
};

}  // namespace game
