/*
 * Checks how a frame's real duration turns into game time, fixed steps and updates. A component
 * counts its step and frame calls while the tests change the time scale, step length or frame
 * duration and compare the counts with the world's clocks. Time left over from one frame carries
 * into the next, so step counts depend on the sum of the frames and not on each one alone.
 */
#include <gtest/gtest.h>

#include "engine/core/world.h"

namespace rd {
namespace {

struct StepCounter : Behaviour {
  int steps = 0, frames = 0;
  void FixedUpdate() override { ++steps; }
  void Update() override { ++frames; }
};

class TimeTest : public ::testing::Test {
 protected:
  TimeTest() { counter = world.CreateObject("counter")->AddComponent<StepCounter>(); }
  void RunFrames(int n, float dt = 0.02f) {
    for (int i = 0; i < n; ++i) world.Frame(dt);
  }
  World world;
  StepCounter* counter;
};

// One second of 50 frames under each scale, with the step length slow motion uses.
TEST_F(TimeTest, StepCountsFollowTheScaledClock) {
  struct Case {
    float scale;
    float step;
    int steps;
    double gameSeconds;
  } cases[] = {
      {1.f, 0.02f, 50, 1.0},
      {0.f, 0.02f, 0, 0.0},
      {0.5f, 0.02f, 25, 0.5},   // slow motion, same step: half as many steps
      {0.5f, 0.01f, 50, 0.5},   // slow motion, halved step: as many steps, each shorter
      {0.25f, 0.005f, 50, 0.25},
      {2.f, 0.02f, 100, 2.0},
  };
  for (const Case& c : cases) {
    // Each case gets a fresh world, since clocks and leftover step time would otherwise carry
    // over.
    World w;
    auto* n = w.CreateObject("n")->AddComponent<StepCounter>();
    w.time().timeScale = c.scale;
    w.time().fixedDeltaTime = c.step;
    // The expected steps are scale * 1 s / step: 0.25 / 0.005 gives 50, and at double speed each
    // frame covers 0.04 s, or two steps of 0.02 s.
    for (int i = 0; i < 50; ++i) w.Frame(0.02f);
    EXPECT_EQ(n->steps, c.steps) << "scale " << c.scale << " step " << c.step;
    EXPECT_EQ(w.time().fixedStepCount, c.steps);
    EXPECT_NEAR(w.time().frameTime, c.gameSeconds, 1e-5);
    EXPECT_NEAR(w.time().unscaledTime, 1.0, 1e-5);
    EXPECT_EQ(n->frames, 50) << "frames run whatever the scale";
  }
}

TEST_F(TimeTest, PauseAndResumeKeepTheStepRhythm) {
  RunFrames(10);
  world.time().timeScale = 0;
  RunFrames(10);
  EXPECT_EQ(counter->steps, 10);
  EXPECT_FLOAT_EQ(world.time().deltaTime, 0);
  EXPECT_FLOAT_EQ(world.time().unscaledDeltaTime, 0.02f);
  world.time().timeScale = 1;
  // The pause must leave no debt: ten more frames bring exactly ten more steps, not twenty.
  RunFrames(10);
  EXPECT_EQ(counter->steps, 20);
}

TEST_F(TimeTest, SlowFramesCatchUpWithinTheirCaps) {
  world.Frame(0.05f);  // two steps and a half-step left over
  EXPECT_EQ(counter->steps, 2);
  world.Frame(0.01f);  // the half completes a third
  EXPECT_EQ(counter->steps, 3);
  world.Frame(5.f);  // a hitch: clamped to maximumDeltaTime, at most maxStepsPerFrame steps
  EXPECT_EQ(counter->steps, 3 + world.time().maxStepsPerFrame);
  // The sum is 0.05 + 0.01 + 5. Only game time is clamped, as the next check shows.
  EXPECT_NEAR(world.time().unscaledTime, 5.06, 1e-4) << "the unscaled clock keeps the whole hitch";
  EXPECT_LE(world.time().frameTime, 0.06 + world.time().maximumDeltaTime + 1e-6);
}

TEST_F(TimeTest, TimesDuringStepsAndFrames) {
  struct Probe : Behaviour {
    std::vector<double> stepTimes;
    std::vector<float> stepDeltas;
    // Starts below any real clock value, so an Update that never ran can't pass for one.
    double frameTimeSeen = -1;
    void FixedUpdate() override {
      stepTimes.push_back(world().time().time);
      stepDeltas.push_back(world().time().deltaTime);
    }
    void Update() override { frameTimeSeen = world().time().time; }
  };
  auto* p = world.CreateObject("p")->AddComponent<Probe>();
  world.time().fixedDeltaTime = 0.01f;
  world.Frame(0.02f);
  ASSERT_EQ(p->stepTimes.size(), 2u);
  // A step sees the time at which it begins, so two steps of 0.01 s read 0.00 and 0.01, and the
  // update after them reads 0.02.
  EXPECT_NEAR(p->stepTimes[0], 0.0, 1e-6);
  EXPECT_NEAR(p->stepTimes[1], 0.01, 1e-6);
  EXPECT_FLOAT_EQ(p->stepDeltas[1], 0.01f);
  EXPECT_NEAR(p->frameTimeSeen, 0.02, 1e-6);
  // Inside a step deltaTime was the step length; once the frame is over it is the frame's length
  // again.
  EXPECT_FLOAT_EQ(world.time().deltaTime, 0.02f);
  EXPECT_EQ(world.time().frameCount, 1);
  EXPECT_FALSE(world.time().inFixedStep);
}

TEST_F(TimeTest, NegativeFrameTimeIsIgnored) {
  world.Frame(-1.f);
  // Compared exactly, because the clock must not have moved at all.
  EXPECT_EQ(world.time().unscaledTime, 0);
  EXPECT_EQ(counter->steps, 0);
}

}  // namespace
}  // namespace rd
