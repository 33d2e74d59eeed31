// A whole duel as `ragduel sim` plays it (both fighters computer-driven, their weapons, the arena
// and its hazards, the fight's interface, every behaviour) stepped through the game loop, against
// a plain Box2D world holding copies of the same bodies, fixtures and joints, filtered by the same
// layer table and stepped alone. Then whole matches on the simulated clock, for the matches one
// core simulates per second.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <chrono>
#include <cstdio>
#include <map>
#include <memory>
#include <vector>

// The sub-command's own match loop and the program's module set-up, so this measures exactly
// what the simulator runs (the program's sources live in no library).
#include "app/game_modules.cpp"
#include "app/sim_command.cpp"
#include "engine/physics/contact_filter.h"
#include "engine/physics/physics_world.h"

namespace {

constexpr int kStepsPerBlock = 400;
constexpr int kBlockSeeds = 6;
constexpr int kTimedMatches = 4;

// The game world's bodies copied into a bare b2World. Each copied fixture keeps the game
// fixture's user data, so the same layer filter decides what touches.
struct RawCopy {
  b2World world{b2Vec2(0, -9.81f)};
  rd::LayerContactFilter filter;
  std::vector<std::pair<b2Body*, b2Body*>> bodies;  // game, copy

  explicit RawCopy(rd::PhysicsWorld& game) : filter(game.layers()) {
    b2World& from = game.box2d();
    world.SetGravity(from.GetGravity());
    world.SetContactFilter(&filter);
    std::map<b2Body*, b2Body*> copies;
    for (b2Body* b = from.GetBodyList(); b; b = b->GetNext()) bodies.emplace_back(b, copies[b] = CopyBody(*b));
    for (b2Joint* j = from.GetJointList(); j; j = j->GetNext()) CopyJoint(*j, copies);
  }

  b2Body* CopyBody(b2Body& b) {
    b2BodyDef def;
    def.type = b.GetType();
    def.position = b.GetPosition();
    def.angle = b.GetAngle();
    def.linearVelocity = b.GetLinearVelocity();
    def.angularVelocity = b.GetAngularVelocity();
    def.allowSleep = b.IsSleepingAllowed();
    def.awake = b.IsAwake();
    def.fixedRotation = b.IsFixedRotation();
    def.gravityScale = b.GetGravityScale();
    def.linearDamping = b.GetLinearDamping();
    def.angularDamping = b.GetAngularDamping();
    def.enabled = b.IsEnabled();
    b2Body* copy = world.CreateBody(&def);
    for (b2Fixture* f = b.GetFixtureList(); f; f = f->GetNext()) {
      b2FixtureDef fd;
      fd.shape = f->GetShape();
      fd.density = f->GetDensity();
      fd.friction = f->GetFriction();
      fd.restitution = f->GetRestitution();
      fd.isSensor = f->IsSensor();
      fd.filter = f->GetFilterData();
      fd.userData = f->GetUserData();
      copy->CreateFixture(&fd);
    }
    b2MassData mass;
    b.GetMassData(&mass);
    copy->SetMassData(&mass);
    return copy;
  }

  void CopyJoint(b2Joint& j, std::map<b2Body*, b2Body*>& copies) {
    b2Body* a = copies[j.GetBodyA()];
    b2Body* b = copies[j.GetBodyB()];
    if (j.GetType() == e_revoluteJoint) {
      auto& hinge = static_cast<b2RevoluteJoint&>(j);
      b2RevoluteJointDef def;
      def.bodyA = a;
      def.bodyB = b;
      def.localAnchorA = hinge.GetLocalAnchorA();
      def.localAnchorB = hinge.GetLocalAnchorB();
      def.referenceAngle = hinge.GetReferenceAngle();
      def.enableLimit = hinge.IsLimitEnabled();
      def.lowerAngle = hinge.GetLowerLimit();
      def.upperAngle = hinge.GetUpperLimit();
      def.enableMotor = hinge.IsMotorEnabled();
      def.motorSpeed = hinge.GetMotorSpeed();
      def.maxMotorTorque = hinge.GetMaxMotorTorque();
      def.collideConnected = hinge.GetCollideConnected();
      world.CreateJoint(&def);
    } else if (j.GetType() == e_distanceJoint) {
      auto& rope = static_cast<b2DistanceJoint&>(j);
      b2DistanceJointDef def;
      def.bodyA = a;
      def.bodyB = b;
      def.localAnchorA = rope.GetLocalAnchorA();
      def.localAnchorB = rope.GetLocalAnchorB();
      def.length = rope.GetLength();
      def.minLength = rope.GetMinLength();
      def.maxLength = rope.GetMaxLength();
      def.stiffness = rope.GetStiffness();
      def.damping = rope.GetDamping();
      def.collideConnected = rope.GetCollideConnected();
      world.CreateJoint(&def);
    }
  }

  // The copy takes the game's speeds before each step, so it moves as the steered fighters do
  // (the poses start equal; setting them every step would cost a broad-phase update the game
  // never pays).
  void Sync() {
    for (auto [g, r] : bodies) {
      r->SetLinearVelocity(g->GetLinearVelocity());
      r->SetAngularVelocity(g->GetAngularVelocity());
    }
  }
  void Step(float dt, const rd::PhysicsWorld& game) { world.Step(dt, game.velocityIterations, game.positionIterations); }
};

using Clock = std::chrono::steady_clock;
double Ms(Clock::time_point a, Clock::time_point b) { return std::chrono::duration<double, std::milli>(b - a).count(); }

SimOptions BenchOptions() {
  SimOptions o;
  o.arena = 21;  // a random arena each match
  return o;
}

struct Tally {
  double gameMs = 0, rawMs = 0;
  long steps = 0;
};
Tally whole;      // whole frames: the physics step, the frame updates, the interface
Tally fightOnly;  // the physics step alone: behaviours, contacts and Box2D

// One block: a fresh match world, stepped to its first round, then up to kStepsPerBlock steps of
// play, the game and the copy timed step by step: whole frames first, then bare physics steps.
void TimeBlock(uint64_t seed) {
  const SimOptions o = BenchOptions();
  rd::World world;
  if (!BuildMatchWorld(world, o, seed)) return;
  const float dt = world.time().fixedDeltaTime;
  for (long waited = 0; !Playing(world) && waited < kSlackSteps; ++waited) world.Frame(dt);
  rd::PhysicsWorld& physics = rd::PhysicsWorld::Of(world);
  RawCopy raw(physics);
  for (int i = 0; i < kStepsPerBlock && Playing(world); ++i) {
    const bool wholeFrame = i < kStepsPerBlock / 2;
    raw.Sync();
    auto t0 = Clock::now();
    raw.Step(dt, physics);
    auto t1 = Clock::now();
    if (wholeFrame)
      world.Frame(dt);
    else
      world.FixedStep();
    auto t2 = Clock::now();
    Tally& tally = wholeFrame ? whole : fightOnly;
    tally.rawMs += Ms(t0, t1);
    tally.gameMs += Ms(t1, t2);
    ++tally.steps;
  }
}

void BM_DuelStep(benchmark::State& state) {
  uint64_t seed = 1;
  for (auto _ : state)
    for (int i = 0; i < kBlockSeeds; ++i) TimeBlock(seed++);
  state.counters["raw_ms"] = whole.rawMs;
  state.counters["game_ms"] = whole.gameMs;
}
BENCHMARK(BM_DuelStep)->Iterations(1)->Unit(benchmark::kMillisecond);

double matchSeconds = 0;
int matchesPlayed = 0;

void BM_WholeMatches(benchmark::State& state) {
  const SimOptions o = BenchOptions();
  for (auto _ : state) {
    auto t0 = Clock::now();
    for (int i = 0; i < kTimedMatches; ++i)
      if (PlayMatch(o, 100 + static_cast<uint64_t>(i)).finished) ++matchesPlayed;
    matchSeconds += Ms(t0, Clock::now()) / 1000;
  }
}
BENCHMARK(BM_WholeMatches)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  std::printf("%ld duel frames: raw Box2D %.1f ms, whole game %.1f ms (%.1f us a frame)\n", whole.steps, whole.rawMs,
              whole.gameMs, whole.steps ? 1000 * whole.gameMs / whole.steps : 0.0);
  if (fightOnly.rawMs > 0)
    std::printf("%ld physics steps alone: raw Box2D %.1f ms, game %.1f ms, over raw %.3f\n", fightOnly.steps,
                fightOnly.rawMs, fightOnly.gameMs, fightOnly.gameMs / fightOnly.rawMs);
  if (matchSeconds > 0)
    std::printf("MATCHES per second on one core: %.2f (%d matches in %.1f s)\n", matchesPlayed / matchSeconds,
                matchesPlayed, matchSeconds);
  if (whole.rawMs <= 0 || whole.gameMs <= 0) {
    std::printf("RATIO duel_step_over_raw nan\n");
    return 1;
  }
  std::printf("RATIO duel_step_over_raw %.3f\n", whole.gameMs / whole.rawMs);
  return 0;
}
