// The fight as `ragduel sim` plays it: the world its match builder makes (the scene, both
// computer-driven fighters, their weapons, the arena and its hazards, the fight's interface,
// every behaviour), stepped by the frames its round loop runs. Each frame is timed against the
// time Box2D's own step took inside it: the same bodies, joints and shapes, stepped by the very
// call the game makes, so the ratio is the game's cost over the physics floor.
//
// Then the same with terrain pieces and plain objects added, to show how a frame grows with the
// arena, and whole matches through the simulator's own match function, on one core and on all.
#include <box2d/box2d.h>

#include <chrono>
#include <cstdio>
#include <thread>

// The sub-command's own match loop and the program's module set-up, so this measures exactly
// what the simulator runs (the program's sources live in no library).
#include "app/game_modules.cpp"
#include "app/sim_command.cpp"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/sprite_renderer.h"

namespace {

constexpr int kFightSeeds = 6;
constexpr int kFramesPerFight = 600;
constexpr int kTimedMatches = 12;

using Clock = std::chrono::steady_clock;
double Seconds(Clock::time_point a, Clock::time_point b) { return std::chrono::duration<double>(b - a).count(); }

SimOptions BenchOptions() {
  SimOptions o;
  o.arena = 21;  // a random arena each match, as the simulator's default
  return o;
}

struct Tally {
  double frameSeconds = 0, box2dSeconds = 0;
  long frames = 0;
  void Add(const Tally& t) {
    frameSeconds += t.frameSeconds;
    box2dSeconds += t.box2dSeconds;
    frames += t.frames;
  }
  double ratio() const { return box2dSeconds > 0 ? frameSeconds / box2dSeconds : 0; }
  double usPerFrame() const { return frames ? 1e6 * frameSeconds / double(frames) : 0; }
  double box2dUsPerFrame() const { return frames ? 1e6 * box2dSeconds / double(frames) : 0; }
};

// Static boxes in a row high above the fight: in the physics world and the scene, out of reach.
void AddTerrain(rd::World& world, int pieces) {
  for (int i = 0; i < pieces; ++i) {
    rd::GameObject* o = world.CreateObject("Bench Terrain");
    o->transform.SetPosition({-20.f + 40.f * float(i) / float(std::max(pieces, 1)), 25.f});
    o->AddComponent<rd::RigidBody>()->SetBodyType(rd::BodyType::kStatic);
    o->AddComponent<rd::BoxCollider>()->SetSize({0.15f, 0.4f});
  }
}

// Plain objects with a sprite each, the kind decorations and effects add to a scene.
void AddObjects(rd::World& world, int count) {
  rd::GameObject* root = world.CreateObject("Bench Objects");
  for (int i = 0; i < count; ++i) {
    rd::GameObject* o = world.CreateObject("Bench Object", root);
    o->transform.SetPosition({float(i % 80) * 0.5f - 20.f, 30.f + float(i / 80) * 0.5f});
    o->AddComponent<rd::SpriteRenderer>()->sprite = "shape_rounded";
  }
}

// One match world built as the simulator builds it, stepped to its first round the way PlayRound
// does, then up to kFramesPerFight frames of the fight, each timed.
Tally TimeFight(uint64_t seed, int extraTerrain, int extraObjects) {
  Tally tally;
  rd::World world;
  if (!BuildMatchWorld(world, BenchOptions(), seed)) return tally;
  for (long waited = 0; !Playing(world) && waited < kSlackSteps; ++waited) world.Frame(kFrameSeconds);
  AddTerrain(world, extraTerrain);
  AddObjects(world, extraObjects);
  const rd::PhysicsWorld& physics = rd::PhysicsWorld::Of(world);
  for (int i = 0; i < kFramesPerFight && Playing(world); ++i) {
    const double box2dBefore = physics.box2dSeconds();
    auto t0 = Clock::now();
    world.Frame(kFrameSeconds);
    tally.frameSeconds += Seconds(t0, Clock::now());
    tally.box2dSeconds += physics.box2dSeconds() - box2dBefore;
    ++tally.frames;
  }
  return tally;
}

Tally TimeFights(int extraTerrain, int extraObjects) {
  Tally all;
  for (int i = 0; i < kFightSeeds; ++i) all.Add(TimeFight(1 + uint64_t(i), extraTerrain, extraObjects));
  return all;
}

void PrintFights(const char* what, const Tally& t) {
  std::printf("%-22s %5ld frames, %6.1f us a frame, Box2D %6.1f us, over raw %.3f\n", what, t.frames,
              t.usPerFrame(), t.box2dUsPerFrame(), t.ratio());
}

struct MatchRun {
  long matches = 0, steps = 0;
  double seconds = 0;
};

MatchRun PlayMatches(long count, int workers) {
  MatchRun run;
  const SimOptions o = BenchOptions();
  auto play = [&](long i) {
    MatchResult m = PlayMatch(o, 100 + uint64_t(i));
    return rd::JobResult{m.finished, std::to_string(m.steps)};
  };
  auto take = [&](long, const rd::JobResult& r) {
    run.matches += r.ok;
    run.steps += std::stol(r.text);
    return true;
  };
  std::string error;
  auto t0 = Clock::now();
  if (!rd::RunNumberedJobs(count, workers, play, take, &error)) std::fprintf(stderr, "bench: %s\n", error.c_str());
  run.seconds = Seconds(t0, Clock::now());
  return run;
}

}  // namespace

int main() {
  const Tally fight = TimeFights(0, 0);
  PrintFights("fight as simulated:", fight);
  for (int pieces : {10, 60, 200}) {
    std::string what = "+" + std::to_string(pieces) + " terrain pieces:";
    PrintFights(what.c_str(), TimeFights(pieces, 0));
  }
  PrintFights("+4000 objects:", TimeFights(0, 4000));

  const MatchRun one = PlayMatches(kTimedMatches, 1);
  const int cores = int(std::max(1u, std::thread::hardware_concurrency()));
  const MatchRun all = PlayMatches(long(cores) * 6, cores);  // enough that start-up is a small part
  if (one.seconds > 0) {
    std::printf("STEPS per second on one core: %.0f\n", double(one.steps) / one.seconds);
    std::printf("MATCHES per second on one core: %.2f (%ld matches in %.2f s)\n", double(one.matches) / one.seconds,
                one.matches, one.seconds);
  }
  if (all.seconds > 0)
    std::printf("MATCHES per second on %d cores: %.2f (%ld matches in %.2f s)\n", cores,
                double(all.matches) / all.seconds, all.matches, all.seconds);
  if (fight.box2dSeconds <= 0 || one.matches == 0) {
    std::printf("RATIO duel_step_over_raw nan\n");
    return 1;
  }
  std::printf("RATIO duel_step_over_raw %.3f\n", fight.ratio());
  return 0;
}
