// One fighter from its prefab on a floor, stepped through the whole game loop (its controller,
// legs, feet and balance, the engine's body and contact bookkeeping), against a plain Box2D
// world holding copies of the very same bodies, fixtures and joints, stepped alone. The stick
// runs right, then left, with a jump now and then.
#include "engine/core/assets_dir.h"
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>
#include <memory>

#include "bench/raw_world.h"
#include "engine/core/prefab_library.h"
#include "engine/core/registry.h"
#include "engine/core/world.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/layer_matrix.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/register_physics_types.h"
#include "engine/render/install.h"
#include "game/duel/joystick.h"
#include "game/duel/player_direction.h"
#include "game/duel/register_duel_types.h"

namespace {

constexpr int kStepsPerBlock = 500;

void RegisterTypes() {
  static bool done = [] {
    rd::ComponentRegistry& types = rd::ComponentRegistry::Global();
    rd::RegisterPhysicsTypes(types);
    rd::RegisterRenderTypes(types);
    game::RegisterDuelTypes(types);
    return true;
  }();
  (void)done;
}

struct GameFighter {
  rd::World world;
  game::RightJoystick* stick = nullptr;
  game::PlayerDirection* controller = nullptr;
  int step = 0;

  GameFighter() {
    std::string error;
    auto layers = rd::LayerMatrix::Load(rd::AssetsPath("physics/layers.json"), &error);
    rd::PhysicsWorld::Install(world, layers ? *layers : rd::LayerMatrix());
    rd::GameObject* floor = world.CreateObject("Sol");
    floor->tag = "sol";
    floor->SetLayer(10);
    floor->transform.SetPosition({0, -0.5f});
    floor->AddComponent<rd::BoxCollider>()->SetSize({400, 1});
    RegisterTypes();
    static rd::PrefabLibrary library(rd::AssetsPath("prefabs"));
    rd::GameObject* fighter = rd::Instantiate(world, *library.Load("fighter_blue.json"), {0, 0}, 0);
    stick = world.CreateObject("Stick")->AddComponent<game::RightJoystick>();
    controller = fighter->FindDeep("bout")->GetComponent<game::PlayerDirection>();
    controller->rightJoystick.Reset(stick);
    world.Frame(0.02f);  // bodies and joints exist from here on
  }
  void Step() {
    int phase = step++ % 200;
    stick->SetDeviceInput({phase < 100 ? 1.f : -1.f, 0});
    if (phase == 60) controller->Jump();
    world.Frame(0.02f);
  }
};

// Before each step the copy takes the game world's speeds, so it moves as the steered fighter
// does (its poses start equal; setting them each step would cost the copy a broad-phase update
// the game never pays). Only the steps themselves are timed.
struct Pair {
  GameFighter game;
  bench::RawWorld raw{rd::PhysicsWorld::Of(game.world)};
  std::vector<std::pair<b2Body*, b2Body*>> bodies;

  Pair() {
    raw.CopyBodiesAndHinges(rd::PhysicsWorld::Of(game.world).box2d());
    b2Body* r = raw.box2d().GetBodyList();
    for (b2Body* g = rd::PhysicsWorld::Of(game.world).box2d().GetBodyList(); g && r; g = g->GetNext(), r = r->GetNext())
      bodies.emplace_back(g, r);
  }
  void Sync() {
    for (auto [g, r] : bodies) {
      r->SetLinearVelocity(g->GetLinearVelocity());
      r->SetAngularVelocity(g->GetAngularVelocity());
    }
  }
};

using Clock = std::chrono::steady_clock;
double Ms(Clock::time_point a, Clock::time_point b) { return std::chrono::duration<double, std::milli>(b - a).count(); }

double bestRaw = 0, bestGame = 0;

void BM_FighterStep(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    auto pair = std::make_unique<Pair>();
    double raw = 0, game = 0;
    for (int i = 0; i < kStepsPerBlock; ++i) {
      pair->Sync();
      auto t0 = Clock::now();
      pair->raw.Step(0.02f);
      auto t1 = Clock::now();
      pair->game.Step();
      auto t2 = Clock::now();
      raw += Ms(t0, t1);
      game += Ms(t1, t2);
    }
    if (bestRaw == 0 || raw < bestRaw) bestRaw = raw;
    if (bestGame == 0 || game < bestGame) bestGame = game;
    pair.reset();
    state.ResumeTiming();
  }
  state.counters["raw_ms"] = bestRaw;
  state.counters["game_ms"] = bestGame;
}
BENCHMARK(BM_FighterStep)->Iterations(20)->Repetitions(3);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  double raw = bestRaw, game = bestGame;
  std::printf("best block of %d steps: raw %.3f ms, game %.3f ms\n", kStepsPerBlock, raw, game);
  if (raw <= 0 || game <= 0) {
    std::printf("RATIO fighter_step_over_raw nan\n");
    return 1;
  }
  std::printf("RATIO fighter_step_over_raw %.3f\n", game / raw);
  return 0;
}
