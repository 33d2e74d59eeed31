#pragma once
// Drives a world's frames: in real time at a target rate, or headless on a simulated clock that
// advances exactly 1/rate per frame as fast as the machine allows.
#include <cstdint>
#include <functional>

namespace rd {

class World;

struct FrameDriverOptions {
  int targetFps = 50;
  bool simulatedClock = false;
  int64_t maxFrames = -1;  // stop after this many frames (-1: until quit)
  bool catchStopSignals = false;  // SIGINT, SIGTERM and SIGHUP quit like a closed window
};

// Runs until the world asks to quit (or maxFrames); returns the world's exit code.
int RunFrames(World& world, const FrameDriverOptions& options);

}  // namespace rd
