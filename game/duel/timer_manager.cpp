#include "game/duel/timer_manager.h"

#include <algorithm>

#include "engine/core/field_reader.h"
#include "engine/core/world.h"
#include "game/core/manager.h"

namespace game {

void TimerManager::SlowMotion() {
  isSlowMotion = true;
  scale_ = std::clamp(slowdownFactor, 0.f, 1.f);
  Apply();
}

// The clock climbs by real time, so a slowed clock cannot slow its own recovery. While the game
// is paused (clock stopped by someone else) slow motion holds where it is, and when the clock is
// started again the slowed speed is put back rather than jumping straight to normal.
void TimerManager::Update() {
  if (slowOnRoundEnd && RoundJustDecided()) SlowMotion();
  if (!isSlowMotion || world().time().timeScale == 0) return;
  float length = std::max(slowdownLength, 1e-3f);
  scale_ = std::clamp(scale_ + world().time().unscaledDeltaTime / length, 0.f, 1.f);
  if (scale_ >= 1) Finish();
  else Apply();
}

// A scene replaced mid-way (the next round loads) must not inherit a slowed clock.
void TimerManager::OnDestroy() {
  if (isSlowMotion) Finish();
}

void TimerManager::Apply() {
  rd::Time& time = world().time();
  time.timeScale = scale_;
  time.fixedDeltaTime = scale_ * kNormalStep;
}

void TimerManager::Finish() {
  isSlowMotion = false;
  scale_ = 1;
  rd::Time& time = world().time();
  time.timeScale = 1;
  time.fixedDeltaTime = kNormalStep;
}

bool TimerManager::RoundJustDecided() {
  Manager* m = Manager::Existing();
  bool playing = m && m->gameState == GameState::Playing;
  bool decided = roundWasPlaying_ && m && m->gameState == GameState::EndGame;
  roundWasPlaying_ = playing;
  return decided;
}

void TimerManager::Fields(TimerManager& t, rd::FieldReader& f) {
  f.Float("slowdownFactor", &t.slowdownFactor, 0.01f, 1).Float("slowdownLength", &t.slowdownLength, 0.01f, 60);
  f.Bool("slowOnRoundEnd", &t.slowOnRoundEnd);
}

}  // namespace game
