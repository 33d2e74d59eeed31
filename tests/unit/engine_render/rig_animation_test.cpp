// Sampling the preview figure's keyframed animations.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/rig_animation.h"
#include "engine/render/rig_ease.h"
#include "tests/support/case_names.h"

namespace rd {
namespace {

// Sets only the torso angle; other joints keep the default pose, so tests can follow a single
// number.
RigKey KeyAt(float time, float torso, Ease ease = Ease::kLinear) {
  RigKey key;
  key.time = time;
  key.pose.angle(RigPart::kTorso) = torso;
  key.ease = ease;
  return key;
}

// Torso 0 at 0 s, 10 at 1 s; a loop of 2 s eases back from 10 to 0 over the second second.
RigAnimation Swing(Ease ease = Ease::kLinear) {
  RigAnimation a;
  a.name = "swing";
  a.keys = {KeyAt(0, 0, ease), KeyAt(1, 10, Ease::kLinear)};
  // Longer than the last key's time of 1 s, which leaves a second for the way back when looping.
  a.length = 2;
  return a;
}

struct SampleCase {
  const char* name;
  float time;
  bool loop;
  float torso;
};

class RigSampleTest : public testing::TestWithParam<SampleCase> {};

// Each case samples a fresh linear Swing, so the expected angle follows from the time alone.
TEST_P(RigSampleTest, TorsoAngle) {
  const SampleCase& c = GetParam();
  EXPECT_NEAR(Swing().Sample(c.time, c.loop).angle(RigPart::kTorso), c.torso, 1e-4f);
}

// Looping at 1.5 is halfway back from 10 to 0, so 5. Negative times must wrap upward: -0.5 becomes
// 1.5 and also gives 5. Without a loop, times outside the keys hold the nearest end pose.
INSTANTIATE_TEST_SUITE_P(
    Times, RigSampleTest,
    testing::Values(SampleCase{"BetweenKeys", 0.25f, false, 2.5f},
                    SampleCase{"OnALaterKey", 1, false, 10},
                    SampleCase{"OncePastTheEndHoldsTheLastPose", 1.5f, false, 10},
                    SampleCase{"OnceFarPastTheEnd", 50, false, 10},
                    SampleCase{"BeforeTheStartHoldsTheFirstPose", -1, false, 0},
                    SampleCase{"LoopEasesFromTheLastKeyBackToTheFirst", 1.5f, true, 5},
                    SampleCase{"LoopWrapsPastTheLength", 2.25f, true, 2.5f},
                    SampleCase{"LoopAtExactlyTheLengthIsTheStart", 2, true, 0},
                    SampleCase{"LoopWrapsNegativeTimes", -0.5f, true, 5},
                    SampleCase{"LoopAfterManyPeriods", 2000.25f, true, 2.5f}),
    rd::test_support::CaseName());

TEST(RigAnimation, KeyEasingShapesTheSegmentItStarts) {
  // The easing goes on the first key only, so it must shape the stretch from 0 s to 1 s.
  RigAnimation a = Swing(Ease::kInQuad);
  EXPECT_NEAR(a.Sample(0.5f, false).angle(RigPart::kTorso), 2.5f, 1e-4f);  // 10 * 0.5^2
  RigAnimation sine = Swing(Ease::kInOutSine);
  // The sine curve is symmetric, so its midpoint alone could not tell it from a linear one; the
  // early sample below can, as linear would give 1.
  EXPECT_NEAR(sine.Sample(0.5f, false).angle(RigPart::kTorso), 5, 1e-4f);
  EXPECT_LT(sine.Sample(0.1f, false).angle(RigPart::kTorso), 1.f);
}

TEST(RigAnimation, LoopWithoutExtraLengthRunsLastKeyToFirstAtOnce) {
  RigAnimation a = Swing();
  a.length = 0;  // period is the last key's time
  EXPECT_NEAR(a.Sample(0.99f, true).angle(RigPart::kTorso), 9.9f, 1e-3f);
  // The period is now 1 s, so 1.25 wraps to 0.25 and the pose jumps from 10 to 0 with no way back
  // in between.
  EXPECT_NEAR(a.Sample(1.25f, true).angle(RigPart::kTorso), 2.5f, 1e-4f);
}

TEST(RigAnimation, SingleKeyIsAStillPoseEvenLooping) {
  RigAnimation a;
  // One key at time 0 makes the period zero, and a floating-point remainder by zero is NaN; hence
  // the separate NaN check.
  a.keys = {KeyAt(0, 7)};
  for (float t : {0.f, 0.5f, 100.f}) {
    float v = a.Sample(t, true).angle(RigPart::kTorso);
    EXPECT_FALSE(std::isnan(v));
    EXPECT_FLOAT_EQ(v, 7);
  }
  EXPECT_FLOAT_EQ(a.duration(), 0);
}

TEST(RigAnimation, KeysAtTheSameTimeStepWithoutDividingByZero) {
  RigAnimation a;
  a.keys = {KeyAt(0, 0), KeyAt(1, 10), KeyAt(1, 30), KeyAt(2, 30)};
  // Of two keys at the same time the later in the list wins, while the stretch before them still
  // heads for 10, giving 5 at half a second.
  EXPECT_FLOAT_EQ(a.Sample(1, false).angle(RigPart::kTorso), 30);
  EXPECT_NEAR(a.Sample(0.5f, false).angle(RigPart::kTorso), 5, 1e-4f);
}

TEST(RigEase, EveryCurveStartsAtZeroAndEndsAtOne) {
  for (Ease e : {Ease::kLinear, Ease::kInQuad, Ease::kOutQuad, Ease::kInOutQuad, Ease::kInOutElastic,
                 Ease::kOutElastic, Ease::kOutBack, Ease::kInOutSine}) {
    EXPECT_NEAR(EaseProgress(e, 0), 0, 1e-4f) << int(e);
    EXPECT_NEAR(EaseProgress(e, 1), 1, 1e-4f) << int(e);
    EXPECT_NEAR(EaseProgress(e, 2), 1, 1e-4f) << int(e);  // clamped
  }
  // Only the input is clamped; results between the ends may pass 1, so callers must not assume a 0
  // to 1 range.
  EXPECT_GT(EaseProgress(Ease::kOutBack, 0.7f), 1.f);  // overshoots before settling
}

TEST(RigPose, SolvingTheRestPoseStandsOnTheFeetAtFighterHeight) {
  RigFrames frames = SolvePose({});
  // Applying a part's frame to (0, 0) gives where that part's own origin lands in the figure.
  Vec2 head = frames[size_t(RigPart::kHead)].Apply({0, 0});
  EXPECT_NEAR(head.x, 0, 1e-4f);
  EXPECT_NEAR(head.y, 2.05f, 1e-3f);
  Vec2 ankle = frames[size_t(RigPart::kFootFront)].Apply({0, 0});
  EXPECT_NEAR(ankle.y, 0.1f, 0.01f);
  EXPECT_GT(ankle.x, 0.f);  // the front leg is the one ahead
}

TEST(RigPose, TurningAJointCarriesItsChildren) {
  RigPose pose;
  pose.angle(RigPart::kUpperArmFront) = 90;
  RigFrames rest = SolvePose({});
  RigFrames turned = SolvePose(pose);
  // The pivot can be taken from the rest pose because turning a joint leaves its own origin in
  // place.
  Vec2 shoulder = rest[size_t(RigPart::kUpperArmFront)].Apply({0, 0});
  Vec2 handBefore = rest[size_t(RigPart::kHandFront)].Apply({0, 0});
  Vec2 handAfter = turned[size_t(RigPart::kHandFront)].Apply({0, 0});
  // A pure rotation keeps the hand's distance from the shoulder; any stretch in the chain of
  // frames would show here.
  EXPECT_NEAR(Distance(shoulder, handBefore), Distance(shoulder, handAfter), 1e-4f);
  // A quarter turn counter-clockwise about the shoulder.
  Vec2 expected = shoulder + Rotate(handBefore - shoulder, kPi / 2);
  EXPECT_NEAR(handAfter.x, expected.x, 1e-4f);
  EXPECT_NEAR(handAfter.y, expected.y, 1e-4f);
  // Exact equality: the back arm does not hang from the front one, so its result must not change
  // even by rounding.
  EXPECT_EQ(turned[size_t(RigPart::kHandBack)].Apply({0, 0}).x, rest[size_t(RigPart::kHandBack)].Apply({0, 0}).x);
}

}  // namespace
}  // namespace rd
