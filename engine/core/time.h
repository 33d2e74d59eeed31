#pragma once
// The clocks of a world. The game clock runs at timeScale; the unscaled clock does not.
#include <cstdint>

namespace rd {

struct Time {
  float timeScale = 1.f;        // 0 pauses physics, timers and tweens on game time
  float fixedDeltaTime = 0.02f; // game seconds per physics step (slow motion shortens it)
  int maxStepsPerFrame = 4;     // a long frame runs at most this many steps and drops the rest
  float maximumDeltaTime = 0.1f;// a frame never advances the game clock by more than this
  // While above 0 the game clock stands still whatever timeScale says: a full-screen ad holds the
  // game without taking over the scale that pause and slow motion own.
  int holds = 0;

  double time = 0;              // game seconds at the current frame (or step, during steps)
  double frameTime = 0;         // game seconds at the current frame
  double fixedTime = 0;         // game seconds at the current physics step
  double unscaledTime = 0;
  float deltaTime = 0;          // game seconds of this frame (fixedDeltaTime during steps)
  float unscaledDeltaTime = 0;
  int64_t frameCount = 0;
  int64_t fixedStepCount = 0;   // physics steps run so far
  bool inFixedStep = false;
  bool inFrame = false;         // between the start and the end of World::Frame
};

}  // namespace rd
