/*
 * Checks that tweens follow their easing curve, clock and delay, and that they finish or die as
 * asked. Each test starts tweens on an object, or on none, runs frames of 0.02 s and reads the
 * transform or the value handed to a callback. Completion callbacks count their calls, which tells
 * a tween that reached its end from one that was killed or lost its target.
 */
#include <gtest/gtest.h>

#include "engine/core/world.h"

namespace rd {
namespace {

TweenOptions Options(Ease ease, float delay = 0, bool unscaled = false) {
  TweenOptions o;
  o.ease = ease;
  o.delay = delay;
  o.unscaled = unscaled;
  return o;
}

class TweenTest : public ::testing::Test {
 protected:
  TweenTest() { target = world.CreateObject("target"); }
  void RunFrames(int n) {
    for (int i = 0; i < n; ++i) world.Frame(0.02f);
  }
  World world;
  GameObject* target;
};

// Half-way through a one-second tween from 0 to 1.
TEST_F(TweenTest, EasesShapeTheMiddleAndAllEndOnTheTarget) {
  struct Case {
    Ease ease;
    float middle;
  } cases[] = {
      {Ease::kLinear, 0.5f},       {Ease::kInQuad, 0.25f},       {Ease::kOutQuad, 0.75f},
      {Ease::kInOutQuad, 0.5f},    {Ease::kInOutElastic, 0.5f},  {Ease::kInOutSine, 0.5f},
  };
  for (const Case& c : cases) {
    // Starts outside the 0 to 1 range, so a callback that never ran is noticed.
    float value = -1;
    world.tweens().Float(target, 0, 1, 1, [&](float v) { value = v; }, Options(c.ease));
    // 25 frames are 0.5 s. There the quadratic ease in gives 0.5 * 0.5 = 0.25, its mirror gives 1
    // - 0.25 = 0.75, and the in-out curves cross at 0.5. The linear tween moves 0.02 a frame, so a
    // tolerance of 0.01 also catches being one frame off.
    RunFrames(25);
    EXPECT_NEAR(value, c.middle, 0.01) << static_cast<int>(c.ease);
    RunFrames(25);
    EXPECT_FLOAT_EQ(value, 1) << static_cast<int>(c.ease);
    EXPECT_FALSE(world.tweens().IsTweening(target));
  }
}

TEST_F(TweenTest, OutQuadIsTheDefaultAndElasticOvershoots) {
  float plain = 0, elastic = 0, highest = 0;
  world.tweens().Float(target, 0, 1, 1, [&](float v) { plain = v; });
  world.tweens().Float(target, 0, 1, 1, [&](float v) {
    elastic = v;
    // The peak is tracked because the final value alone would not show that the curve went past
    // its target.
    highest = std::max(highest, v);
  }, Options(Ease::kInOutElastic));
  RunFrames(25);
  EXPECT_NEAR(plain, 0.75f, 0.01);
  RunFrames(25);
  EXPECT_GT(highest, 1.f);
  EXPECT_FLOAT_EQ(elastic, 1);
}

TEST_F(TweenTest, CompletionRunsOnceAtTheEnd) {
  int done = 0;
  world.tweens().Move(target, {4, 0}, 0.5f, {.onComplete = [&] { ++done; }});
  // The tween lasts 25 frames. It must still be silent after 24, and the ten that follow run well
  // past the end to show a repeated call.
  RunFrames(24);
  EXPECT_EQ(done, 0);
  RunFrames(10);
  EXPECT_EQ(done, 1);
  EXPECT_EQ(target->transform.position(), Vec2(4, 0));
}

TEST_F(TweenTest, GameClockTweensPauseUnscaledOnesDoNot) {
  world.tweens().Scale(target, {3, 3}, 0.2f);
  GameObject* other = world.CreateObject("other");
  world.tweens().Rotate(other, 90, 0.2f, Options(Ease::kOutQuad, 0, true));
  world.time().timeScale = 0;
  // 20 frames are 0.4 s, twice the length of both tweens, so only the stopped game clock can hold
  // the scale at its start.
  RunFrames(20);
  EXPECT_EQ(target->transform.localScale(), Vec2(1, 1));
  EXPECT_FLOAT_EQ(other->transform.localRotation(), 90);
}

TEST_F(TweenTest, DelayReadsTheStartValueWhenItBegins) {
  world.tweens().MoveLocal(target, {10, 0}, 0.2f, Options(Ease::kLinear, 0.2f));
  RunFrames(5);
  target->transform.SetLocalPosition({5, 0});  // moved during the delay
  RunFrames(10);  // past the delay, half-way
  // After 15 frames the tween is 0.1 s into its 0.2 s, so it stands at 5 + (10 - 5) * 0.5 = 7.5.
  // Had it read its start when it was created, it would be at 5. One frame moves it 0.5, more than
  // the tolerance.
  EXPECT_NEAR(target->transform.localPosition().x, 7.5f, 0.3f);
}

TEST_F(TweenTest, KillAllOfATargetLeavesOthersRunning) {
  GameObject* other = world.CreateObject("other");
  int targetDone = 0, otherDone = 0;
  world.tweens().Move(target, {1, 0}, 0.2f, {.onComplete = [&] { ++targetDone; }});
  world.tweens().Scale(target, {2, 2}, 0.2f, {.onComplete = [&] { ++targetDone; }});
  world.tweens().Move(other, {1, 0}, 0.2f, {.onComplete = [&] { ++otherDone; }});
  // Two of ten frames, so the kill lands while all three tweens are under way.
  RunFrames(2);
  world.tweens().KillAll(target);
  Vec2 stoppedAt = target->transform.position();
  RunFrames(20);
  EXPECT_EQ(targetDone, 0);
  EXPECT_EQ(target->transform.position(), stoppedAt);
  EXPECT_EQ(otherDone, 1);
}

TEST_F(TweenTest, KillWithCompletionJumpsToTheEnd) {
  int done = 0;
  TweenId id = world.tweens().Move(target, {8, 0}, 1, {.onComplete = [&] { ++done; }});
  RunFrames(3);
  world.tweens().Kill(id, true);
  // The callback has run by the time Kill returns, with no frame in between.
  EXPECT_EQ(done, 1);
  EXPECT_EQ(target->transform.position(), Vec2(8, 0));
  // Killing a finished id again does nothing, and 60 frames run past the tween's original
  // one-second end without a second completion.
  world.tweens().Kill(id, true);
  RunFrames(60);
  EXPECT_EQ(done, 1);
}

TEST_F(TweenTest, TargetDestroyedStopsItsTweensSilently) {
  int done = 0;
  world.tweens().Move(target, {1, 0}, 0.1f, {.onComplete = [&] { ++done; }});
  world.Destroy(target);
  RunFrames(20);
  EXPECT_EQ(done, 0);
  EXPECT_EQ(world.tweens().size(), 0u);
}

TEST_F(TweenTest, TweenWithoutATargetRuns) {
  float value = 0;
  world.tweens().Float(nullptr, 0, 2, 0.1f, [&](float v) { value = v; });
  RunFrames(10);
  EXPECT_FLOAT_EQ(value, 2);
}

TEST_F(TweenTest, CompletionMayStartTheNextTween) {
  int stage = 0;
  // The second tween is started from inside the first one's completion, so the set of tweens must
  // stand being added to at that moment. Both take 0.1 s and fit easily into the 20 frames.
  world.tweens().Move(target, {1, 0}, 0.1f, {.onComplete = [&] {
    stage = 1;
    world.tweens().Move(target, {0, 0}, 0.1f, {.onComplete = [&] { stage = 2; }});
  }});
  RunFrames(20);
  EXPECT_EQ(stage, 2);
  EXPECT_EQ(target->transform.position(), Vec2(0, 0));
}

}  // namespace
}  // namespace rd
