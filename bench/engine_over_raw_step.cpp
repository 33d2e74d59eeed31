// Two hinge-jointed ragdolls among 60 static shapes, stepped through the engine layer (objects,
// behaviours with physics-step calls, contact delivery, transform sync) and through plain Box2D.
// Both worlds are built from the same tables and driven by the same forces, so they simulate the
// same thing; each measured block starts from a fresh world.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "bench/raw_world.h"
#include "engine/core/world.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/circle_collider.h"
#include "engine/physics/hinge_joint.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigid_body.h"

namespace {

constexpr float kDt = 0.02f;
constexpr int kStepsPerBlock = 500;

struct Part {
  rd::Vec2 center, size;  // size.y == 0: a circle of radius size.x
  int parent;             // -1 for the torso
  rd::Vec2 anchor;        // world point of the hinge to the parent
  float lower, upper;     // hinge limits, degrees
};

// One fighter standing at x = 0: torso, head, two arms and two legs of two parts each.
const std::vector<Part> kRagdoll = {
    {{0, 1.5f}, {0.4f, 0.8f}, -1, {}, 0, 0},
    {{0, 2.1f}, {0.2f, 0}, 0, {0, 1.9f}, -30, 30},
    {{-0.3f, 1.6f}, {0.15f, 0.4f}, 0, {-0.3f, 1.8f}, -90, 90},
    {{-0.3f, 1.2f}, {0.12f, 0.4f}, 2, {-0.3f, 1.4f}, -90, 0},
    {{0.3f, 1.6f}, {0.15f, 0.4f}, 0, {0.3f, 1.8f}, -90, 90},
    {{0.3f, 1.2f}, {0.12f, 0.4f}, 4, {0.3f, 1.4f}, -90, 0},
    {{-0.12f, 0.875f}, {0.18f, 0.45f}, 0, {-0.12f, 1.1f}, -60, 60},
    {{-0.12f, 0.425f}, {0.15f, 0.45f}, 6, {-0.12f, 0.65f}, -90, 0},
    {{0.12f, 0.875f}, {0.18f, 0.45f}, 0, {0.12f, 1.1f}, -60, 60},
    {{0.12f, 0.425f}, {0.15f, 0.45f}, 8, {0.12f, 0.65f}, -90, 0},
};
const float kFighterX[2] = {-1.2f, 1.2f};

struct Block {
  rd::Vec2 center, size;
};

// The ground, bumps along it and platforms above: 60 static shapes.
std::vector<Block> Arena() {
  std::vector<Block> blocks{{{0, -0.5f}, {40, 1}}};
  for (int i = 0; i < 29; ++i) blocks.push_back({{-14.f + i, 0.1f}, {0.5f, 0.2f}});
  for (int i = 0; i < 30; ++i) blocks.push_back({{-15.f + i, 4.f + (i % 3)}, {0.8f, 0.3f}});
  return blocks;
}

// The controller of both versions: pulls a torso toward a moving point, as a fighter's steering does.
rd::Vec2 SteeringForce(int fighter, int step, rd::Vec2 pos, rd::Vec2 vel) {
  float t = step * kDt;
  rd::Vec2 target{kFighterX[fighter] + 2.f * std::sin(t * 1.3f + fighter), 2.f + 0.5f * std::sin(t * 2.1f)};
  return (target - pos) * 60.f - vel * 8.f;
}

// A speed check every part does each step in both versions.
float Limited(float speed) { return speed > 50.f ? 50.f / speed : 1.f; }

// ---- raw Box2D

struct RawRagdolls {
  bench::RawWorld raw;
  std::vector<b2Body*> parts;  // fighter-major
  int step = 0;

  RawRagdolls() {
    for (const Block& b : Arena()) raw.AddStaticBox(b.center, b.size);
    for (int f = 0; f < 2; ++f)
      for (const Part& p : kRagdoll) AddPart(f, p);
  }
  void AddPart(int fighter, const Part& p) {
    float x = kFighterX[fighter];
    b2Body* body = raw.AddAwakePart({p.center.x + x, p.center.y}, p.size, 1, 0.4f);
    if (p.parent >= 0)
      raw.AddHinge(parts[fighter * kRagdoll.size() + p.parent], body, {p.anchor.x + x, p.anchor.y}, p.lower, p.upper);
    parts.push_back(body);
  }
  void Step() {
    for (size_t i = 0; i < parts.size(); ++i) {
      b2Body* b = parts[i];
      b2Vec2 v = b->GetLinearVelocity();
      float k = Limited(v.Length());
      if (k < 1) b->SetLinearVelocity(k * v);
      if (i % kRagdoll.size() == 0) {
        rd::Vec2 force = SteeringForce(static_cast<int>(i / kRagdoll.size()), step, {b->GetPosition().x, b->GetPosition().y}, {v.x, v.y});
        b->ApplyForceToCenter(b2Vec2(force.x, force.y), true);
      }
    }
    raw.Step(kDt);
    ++step;
  }
};

// ---- through the engine

class PartDriver final : public rd::Behaviour {
 public:
  int fighter = 0;
  bool torso = false;
  int hits = 0;
  void Awake() override { body_ = gameObject().GetComponent<rd::RigidBody>(); }
  void FixedUpdate() override {
    rd::Vec2 v = body_->velocity();
    float k = Limited(v.Length());
    if (k < 1) body_->SetVelocity(v * k);
    if (torso) body_->AddForce(SteeringForce(fighter, static_cast<int>(world().time().fixedStepCount - 1), body_->position(), v));
  }
  void OnCollisionEnter(const rd::Collision& c) override { hits += c.pointCount; }

 private:
  rd::RigidBody* body_ = nullptr;
};

struct EngineWorld {
  rd::World world;
  EngineWorld() {
    rd::PhysicsWorld::Install(world);
    int n = 0;
    for (const Block& b : Arena()) {
      rd::GameObject* o = world.CreateObject("Block" + std::to_string(n++));
      o->transform.SetPosition(b.center);
      o->AddComponent<rd::BoxCollider>()->SetSize(b.size);
    }
    for (int f = 0; f < 2; ++f) {
      rd::GameObject* root = world.CreateObject(f == 0 ? "Perso" : "Perso 2");
      std::vector<rd::RigidBody*> bodies;
      for (const Part& p : kRagdoll) bodies.push_back(AddPart(*root, f, p, bodies));
    }
  }
  rd::RigidBody* AddPart(rd::GameObject& root, int fighter, const Part& p, const std::vector<rd::RigidBody*>& made) {
    float x = kFighterX[fighter];
    rd::GameObject* o = world.CreateObject("Part", &root);
    o->transform.SetPosition({p.center.x + x, p.center.y});
    auto* body = o->AddComponent<rd::RigidBody>();
    body->SetUseAutoMass(true);
    body->SetAngularDrag(0);
    body->SetSleepMode(rd::SleepMode::kNeverSleep);
    if (p.size.y == 0) o->AddComponent<rd::CircleCollider>()->SetRadius(p.size.x);
    else o->AddComponent<rd::BoxCollider>()->SetSize(p.size);
    if (p.parent >= 0) {
      auto* hinge = o->AddComponent<rd::HingeJoint>();
      hinge->SetConnectedBody(made[p.parent]);
      hinge->SetAnchor(o->transform.InverseTransformPoint({p.anchor.x + x, p.anchor.y}));
      hinge->SetLimits(p.lower, p.upper);
      hinge->SetUseLimits(true);
    }
    auto* driver = o->AddComponent<PartDriver>();
    driver->fighter = fighter;
    driver->torso = p.parent < 0;
    return body;
  }
  void Step() { world.FixedStep(); }
};

template <class W>
void RunBlocks(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    auto w = std::make_unique<W>();
    state.ResumeTiming();
    for (int i = 0; i < kStepsPerBlock; ++i) w->Step();
    state.PauseTiming();
    w.reset();
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * kStepsPerBlock);
}

void BM_RawStep(benchmark::State& state) { RunBlocks<RawRagdolls>(state); }
void BM_EngineStep(benchmark::State& state) { RunBlocks<EngineWorld>(state); }
BENCHMARK(BM_RawStep)->Unit(benchmark::kMillisecond)->Repetitions(5);
BENCHMARK(BM_EngineStep)->Unit(benchmark::kMillisecond)->Repetitions(5);

// Keeps the fastest repetition of each benchmark: the least disturbed by other work on the machine.
class BestOfReporter final : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& r : runs) {
      if (r.run_type != Run::RT_Iteration) continue;
      double t = r.GetAdjustedCPUTime();
      auto [it, fresh] = best.emplace(r.run_name.function_name, t);
      if (!fresh && t < it->second) it->second = t;
    }
  }
  std::map<std::string, double> best;
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  BestOfReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  double raw = reporter.best["BM_RawStep"], engine = reporter.best["BM_EngineStep"];
  if (raw <= 0 || engine <= 0) {
    std::printf("RATIO engine_over_raw_step nan\n");
    return 1;
  }
  std::printf("raw %.3f ms, engine %.3f ms per %d steps\n", raw, engine, kStepsPerBlock);
  std::printf("RATIO engine_over_raw_step %.3f\n", engine / raw);
  return 0;
}
