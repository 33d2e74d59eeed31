// A real fight frame drawn by the software renderer at 1280x720: the match world the simulator
// builds (both fighters with their weapons, the arena's terrain with its outlines and background
// layers, the hit particles, the whole fight interface), in the busiest arena, drawn every frame
// as the game draws it. The ratio is the median frame over the 20 ms a frame may take at 50 fps.
// With a file name as its argument it also saves the middle timed frame there, to see what it
// measured.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

// The simulator's own match builder, so the frame is the game's (the program's sources live in
// no library).
#include "app/game_modules.cpp"
#include "app/sim_command.cpp"
#include "engine/render/drawable.h"
#include "engine/render/particle_emitter.h"
#include "engine/render/renderer.h"

namespace {

constexpr int kWidth = 1280, kHeight = 720;
constexpr int kTimedFrames = 300;
constexpr uint64_t kSeed = 1;

SimOptions FightOn(int arena) {
  SimOptions o;
  o.arena = arena;
  return o;
}

bool ReachFight(rd::World& world) {
  for (long waited = 0; !Playing(world) && waited < kSlackSteps; ++waited) world.Frame(kFrameSeconds);
  return Playing(world);
}

int EnabledDrawables(const rd::World& world) {
  int n = 0;
  for (rd::Drawable* d : world.FindObjectsOfType<rd::Drawable>()) n += d->enabled();
  return n;
}

// The arena whose fight shows the most things, looked at undrawn.
int BusiestArena(int* drawables) {
  int best = 1;
  *drawables = -1;
  for (int arena = 0; arena <= 39; ++arena) {
    rd::World world;
    if (!BuildMatchWorld(world, FightOn(arena), kSeed, MatchView{kWidth, kHeight, false}) || !ReachFight(world))
      continue;
    if (int n = EnabledDrawables(world); n > *drawables) {
      *drawables = n;
      best = arena;
    }
  }
  return best;
}

}  // namespace

int main(int argc, char** argv) {
  int drawables = 0;
  const int arena = BusiestArena(&drawables);
  rd::World world;
  if (!BuildMatchWorld(world, FightOn(arena), kSeed, MatchView{kWidth, kHeight, true}) || !ReachFight(world)) {
    std::printf("RATIO frame_over_budget nan\n");
    return 1;
  }
  rd::Renderer* renderer = world.GetSystem<rd::Renderer>();
  renderer->painter().ResetStats();
  std::vector<double> frameMs;
  int mostParticles = 0;
  for (int i = 0; i < kTimedFrames && Playing(world); ++i) {
    if (argc > 1 && i == kTimedFrames / 2) renderer->RequestScreenshot(argv[1]);
    auto start = std::chrono::steady_clock::now();
    world.Frame(kFrameSeconds);
    frameMs.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    int particles = 0;
    for (auto* e : world.FindObjectsOfType<rd::ParticleEmitter>()) particles += e->particleCount();
    mostParticles = std::max(mostParticles, particles);
  }
  if (frameMs.empty()) {
    std::printf("RATIO frame_over_budget nan\n");
    return 1;
  }
  std::vector<double> sorted = frameMs;
  std::sort(sorted.begin(), sorted.end());
  const double median = sorted[sorted.size() / 2];
  std::printf("arena %d: %d things drawn, up to %d particles, %.0f draw calls a frame\n", arena, drawables,
              mostParticles, double(renderer->painter().drawCalls()) / double(frameMs.size()));
  std::printf("frames %zu, median frame %.3f ms, slowest %.3f ms, %.0f fps\n", sorted.size(), median, sorted.back(),
              1000.0 / median);
  std::printf("RATIO frame_over_budget %.4f\n", median / 20.0);
  return 0;
}
