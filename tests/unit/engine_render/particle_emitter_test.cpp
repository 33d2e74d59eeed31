/*
 * Drives an emitter by hand in fixed steps and checks how many particles live after a given time.
 * Each test sets the emitter's fields first, then calls Play, and from there only Advance moves
 * time on. Counts are exact because lifetimes are fixed, not spread over a range.
 */
#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "engine/render/particle_emitter.h"
#include "tests/support/case_names.h"

namespace rd {
namespace {

class ParticleTest : public testing::Test {
 protected:
  ParticleEmitter* MakeEmitter() {
    auto* e = world.CreateObject("fx")->AddComponent<ParticleEmitter>();
    // Burst and rate start at zero so that a test sees only the emission it switches on itself.
    e->burst = 0;
    e->rate = 0;
    e->lifetimeMin = e->lifetimeMax = 1.f;
    return e;
  }
  // Advances in frames of 1/50 s.
  static void Run(ParticleEmitter* e, float seconds) {
    // Adding 0.5 rounds to the nearest frame; a product just under a whole number would otherwise
    // lose one.
    for (int i = 0; i < int(seconds * 50 + 0.5f); ++i) e->Advance(0.02f);
  }
  World world;
};

TEST_F(ParticleTest, BurstThenEveryParticleDiesAtItsLifetime) {
  ParticleEmitter* e = MakeEmitter();
  e->burst = 12;
  e->Play();
  // The burst comes from Play itself, before any Advance.
  EXPECT_EQ(e->particleCount(), 12);
  Run(e, 0.9f);
  EXPECT_EQ(e->particleCount(), 12);
  Run(e, 0.2f);
  EXPECT_EQ(e->particleCount(), 0);
  EXPECT_TRUE(e->isPlaying());  // rate emission is still on, just at zero
}

struct RateCase {
  const char* name;
  float rate, duration, runFor;
  int emitted;  // lifetime is long enough that none die
};

class ParticleRate : public ParticleTest, public testing::WithParamInterface<RateCase> {};

TEST_P(ParticleRate, EmitsRateTimesTime) {
  const RateCase& c = GetParam();
  ParticleEmitter* e = MakeEmitter();
  e->lifetimeMin = e->lifetimeMax = 100;
  // Raised well above every expected count so the pool limit cannot hide a wrong rate.
  e->maxParticles = 10000;
  e->rate = c.rate;
  e->duration = c.duration;
  e->Play();
  Run(e, c.runFor);
  EXPECT_EQ(e->particleCount(), c.emitted);
}

// At 7 per second a frame earns 0.14 of a particle, and 150 frames must still give 21. With a
// duration of 1 the rate stops after 10 particles though time runs on to 3 s.
INSTANTIATE_TEST_SUITE_P(
    Cases, ParticleRate,
    testing::Values(RateCase{"ten_per_second", 10, 0, 2, 20},
                    // 7 per second in steps of 1/50: fractions must carry over, not be lost.
                    RateCase{"fractional_per_frame", 7, 0, 3, 21},
                    RateCase{"duration_stops_rate", 10, 1, 3, 10},
                    RateCase{"no_rate", 0, 0, 1, 0}),
    rd::test_support::CaseName());

TEST_F(ParticleTest, PoolCapsLiveParticles) {
  ParticleEmitter* e = MakeEmitter();
  e->maxParticles = 50;
  e->burst = 80;
  e->rate = 1000;
  e->Play();
  EXPECT_EQ(e->particleCount(), 50);
  Run(e, 0.5f);
  // The rate would add 500 in this half second, but no particle has reached its 1 s lifetime, so
  // no place comes free.
  EXPECT_EQ(e->particleCount(), 50);
}

TEST_F(ParticleTest, StopKeepsLiveOnesRestartStartsOver) {
  ParticleEmitter* e = MakeEmitter();
  e->burst = 5;
  e->rate = 10;
  e->Play();
  Run(e, 0.5f);
  // 5 from the burst and 10 * 0.5 from the rate.
  EXPECT_EQ(e->particleCount(), 10);
  e->Stop();
  Run(e, 0.3f);
  EXPECT_EQ(e->particleCount(), 10);  // no new ones; none old enough to die yet
  EXPECT_TRUE(e->isAlive());
  Run(e, 1.f);
  EXPECT_EQ(e->particleCount(), 0);
  EXPECT_FALSE(e->isAlive());
  e->Restart();
  // Restart fires the burst again at once and emits even after Stop.
  EXPECT_EQ(e->particleCount(), 5);
}

TEST_F(ParticleTest, GravityAndEmitterPosition) {
  ParticleEmitter* e = MakeEmitter();
  e->gameObject().transform.SetPosition({2, 3});
  e->burst = 3;
  e->speedMin = e->speedMax = 0;
  e->gravity = {0, -10};
  e->Play();
  Run(e, 0.5f);
  ASSERT_EQ(e->particleCount(), 3);
  for (const auto& p : e->particles()) {
    EXPECT_FLOAT_EQ(p.position.x, 2);
    // The exact fall is 1.25, to y = 1.75. The tolerance leaves room for the error of moving in
    // 0.02 s steps.
    EXPECT_NEAR(p.position.y, 3 - 0.5f * 10 * 0.25f, 0.15f);  // a fall of g t^2 / 2
  }
}

}  // namespace
}  // namespace rd
