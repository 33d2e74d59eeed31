/*
 * Checks keyframe playback at two levels: sampling a single track at a given time, and an animator
 * that applies whole clips to an object's transform and sprite. The animator tests share one
 * object with a clip that plays once and one that loops, and they move time by hand through
 * Advance. Finished clips are recorded by a callback, so a missing or repeated ending shows up in
 * the list.
 */
#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "engine/render/clip_animator.h"
#include "engine/render/sprite_renderer.h"
#include "tests/support/case_names.h"

namespace rd {
namespace {

struct SampleCase {
  const char* name;
  float t;
  float value;
};

class TrackSampling : public testing::TestWithParam<SampleCase> {};

TEST_P(TrackSampling, LinearBetweenKeysHeldAtEnds) {
  // Halfway from 10 to 20 at 0.75 gives 15. At 1.5 the segment starts from the later key at time
  // 1, so halfway from 50 to 0 gives 25.
  std::vector<Key<float>> keys{{0.5f, 10}, {1.f, 20}, {1.f, 50}, {2.f, 0}};
  EXPECT_NEAR(SampleTrack(keys, GetParam().t), GetParam().value, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TrackSampling,
    testing::Values(SampleCase{"before_first", 0, 10}, SampleCase{"at_first", 0.5f, 10},
                    SampleCase{"between", 0.75f, 15},
                    // Two keys at one time make a jump: the later key wins from then on.
                    SampleCase{"jump", 1.f, 50}, SampleCase{"after_jump", 1.5f, 25},
                    SampleCase{"after_last", 9, 0}),
    rd::test_support::CaseName());

class ClipAnimatorTest : public testing::Test {
 protected:
  void SetUp() override {
    object = world.CreateObject("popup");
    sprite = object->AddComponent<SpriteRenderer>();
    animator = object->AddComponent<ClipAnimator>();
    // The tracks are position, scale, alpha and colour. The alpha track of pop ends at 0.5, yet
    // the clip runs to 1, the time of its longest track.
    AnimationClip pop{"pop", false, {{0, {0, 0}}, {1, {2, 4}}}, {{0, {0, 0}}, {1, {1, 1}}}, {{0, 0}, {0.5f, 1}}, {}};
    AnimationClip pulse{"pulse", true, {}, {{0, {1, 1}}, {1, {2, 2}}, {2, {1, 1}}}, {}, {{0, Color{1, 0, 0, 1}}, {2, Color{0, 0, 1, 1}}}};
    animator->clips = {pop, pulse};
    animator->onFinished = [this](const std::string& name) { finished.push_back(name); };
  }
  World world;
  GameObject* object = nullptr;
  SpriteRenderer* sprite = nullptr;
  ClipAnimator* animator = nullptr;
  std::vector<std::string> finished;
};

TEST_F(ClipAnimatorTest, OnceClipDrivesTransformAndAlphaThenEnds) {
  ASSERT_TRUE(animator->Play("pop"));
  // Play applies the first keys right away, before time has advanced.
  EXPECT_FLOAT_EQ(sprite->alpha, 0);
  animator->Advance(0.25f);
  // At 0.25 the position is a quarter of the way to 2, while alpha is already half done because
  // its track is half as long.
  EXPECT_NEAR(object->transform.localPosition().x, 0.5f, 1e-5f);
  EXPECT_NEAR(object->transform.localScale().y, 0.25f, 1e-5f);
  EXPECT_NEAR(sprite->alpha, 0.5f, 1e-5f);
  // Overshoots the end at 1.25, so the pose must be clamped to the last keys.
  animator->Advance(1.f);
  EXPECT_FALSE(animator->isPlaying());
  EXPECT_EQ(finished, std::vector<std::string>{"pop"});
  EXPECT_FLOAT_EQ(object->transform.localPosition().y, 4);  // ends exactly on the last key
  // More time after the end must not call onFinished again.
  animator->Advance(1.f);
  EXPECT_EQ(finished.size(), 1u);
}

TEST_F(ClipAnimatorTest, LoopWrapsAndNeverFinishes) {
  ASSERT_TRUE(animator->Play("pulse"));
  animator->Advance(2.5f);  // wraps to 0.5
  EXPECT_TRUE(animator->IsPlaying("pulse"));
  EXPECT_NEAR(object->transform.localScale().x, 1.5f, 1e-4f);
  // At 0.5 of 2 seconds red has gone a quarter of the way from 1 to 0.
  EXPECT_NEAR(sprite->color.r, 0.75f, 1e-4f);
  EXPECT_TRUE(finished.empty());
  // A clip without position keys leaves the position alone.
  EXPECT_EQ(object->transform.localPosition(), (Vec2{0, 0}));
}

TEST_F(ClipAnimatorTest, UnknownClipChangesNothing) {
  ASSERT_TRUE(animator->Play("pulse"));
  // A failed Play must leave the running clip in place, not stop it.
  EXPECT_FALSE(animator->Play("spin"));
  EXPECT_TRUE(animator->IsPlaying("pulse"));
}

TEST_F(ClipAnimatorTest, PlayRestartsFromZero) {
  animator->Play("pop");
  animator->Advance(0.5f);
  // The same clip is still playing here, and Play must rewind it and put the pose back at the
  // first keys, from x 1 to x 0.
  animator->Play("pop");
  EXPECT_FLOAT_EQ(animator->clipTime(), 0);
  EXPECT_FLOAT_EQ(object->transform.localPosition().x, 0);
}

}  // namespace
}  // namespace rd
