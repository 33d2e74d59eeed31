/*
 * Steps the world until it quits, a signal arrives or the frame limit is reached, then sends the
 * quit notice. Real time passes measured intervals and sleeps off the remainder; the simulated
 * clock passes a fixed step without sleeping.
 */
#include "engine/core/frame_driver.h"

#include <chrono>
#include <thread>

#include "engine/core/stop_signals.h"
#include "engine/core/world.h"

namespace rd {

int RunFrames(World& world, const FrameDriverOptions& options) {
  using Clock = std::chrono::steady_clock;
  // A rate of zero or less falls back to 50, a frame of 0.02 s.
  const float frame = 1.f / static_cast<float>(options.targetFps > 0 ? options.targetFps : 50);
  auto last = Clock::now();
  if (options.catchStopSignals) CatchStopSignals();
  for (int64_t n = 0; !world.quitRequested() && (options.maxFrames < 0 || n < options.maxFrames); ++n) {
    // The usual exit code of a process ended by a signal, after a clean quit.
    if (int signal = options.catchStopSignals ? CaughtStopSignal() : 0) {
      // SIGINT is 2, so it exits with 130; this round's frame is not run.
      world.RequestQuit(128 + signal);
      break;
    }
    if (options.simulatedClock) {
      world.Frame(frame);
      continue;
    }
    auto now = Clock::now();
    float dt = std::chrono::duration<float>(now - last).count();
    last = now;
    world.Frame(dt);
    auto busy = Clock::now() - now;
    auto budget = std::chrono::duration<float>(frame);
    if (busy < budget) std::this_thread::sleep_for(budget - busy);
  }
  world.SendApplicationQuit();
  return world.exitCode();
}

}  // namespace rd
