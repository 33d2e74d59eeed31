#include <gtest/gtest.h>

#include "engine/audio/audio_source.h"
#include "engine/render/camera.h"
#include "game/duel/hit_feedback.h"
#include "tests/unit/game_duel/combat_fixture.h"

namespace game {
namespace {

TEST(ShakeOffset, WobblesWithinItsAmplitudeAndIsStillOutsideItsTime) {
  for (float age : {-0.1f, 0.35f, 1.f}) EXPECT_EQ(ShakeOffset(0.3f, age, 0.35f), (rd::Vec2{})) << age;
  bool moved = false;
  for (float age = 0; age < 0.35f; age += 0.01f) {
    rd::Vec2 o = ShakeOffset(0.3f, age, 0.35f);
    EXPECT_LE(std::abs(o.x), 0.3f);
    EXPECT_LE(std::abs(o.y), 0.3f);
    moved = moved || o.Length() > 0.05f;
  }
  EXPECT_TRUE(moved);
  EXPECT_LT(ShakeOffset(0.3f, 0.33f, 0.35f).Length(), 0.01f);  // dies out instead of stopping dead
}

TEST(BlowStrength, GrowsWithSpeedAndSaturates) {
  EXPECT_FLOAT_EQ(BlowStrength(0), 0);
  EXPECT_FLOAT_EQ(BlowStrength(5), 0.5f);
  EXPECT_FLOAT_EQ(BlowStrength(40), 1);
  EXPECT_LT(ImpactLoudness(0.1f), ImpactLoudness(0.9f));
  EXPECT_GT(ImpactLoudness(0), 0);
}

// The fight's feedback object with its flashes and source, and a camera to shake, beside the
// combat fixture's weapon and bars.
class HitFeedbackTest : public testing::CombatTest {
 protected:
  HitFeedbackTest() {
    camera = world.CreateObject("Main Camera")->AddComponent<rd::Camera>();
    rd::GameObject* o = world.CreateObject("Hit Feedback");
    flashes = o->AddComponent<HitFlashes>();
    sound = o->AddComponent<rd::AudioSource>();
    feedback = o->AddComponent<HitFeedback>();
    feedback->camera.Reset(camera);
    world.Frame(0.f);
    weapon->feedback.Reset(feedback);
  }
  // Frames of unscaled time, as the window loop runs them.
  void Frames(int n) {
    for (int i = 0; i < n; ++i) world.Frame(0.02f);
  }
  rd::Camera* camera = nullptr;
  HitFlashes* flashes = nullptr;
  rd::AudioSource* sound = nullptr;
  HitFeedback* feedback = nullptr;
};

TEST_F(HitFeedbackTest, ALightHitFlashesAndSoundsSoftlyWithoutStoppingTheFight) {
  bladeBody->SetVelocity({2, 0});
  weapon->Strike(Touch("membre"));
  EXPECT_EQ(flashes->count(), 1u);
  EXPECT_EQ(sound->clip(), "hit_impact");
  EXPECT_NEAR(sound->volume(), ImpactLoudness(0.2f), 1e-5f);
  EXPECT_EQ(world.time().timeScale, 1.f);
  Frames(10);
  EXPECT_EQ(flashes->count(), 0u);  // gone in a fraction of a second
}

TEST_F(HitFeedbackTest, AHeavyHitStopsTheClockForAMomentOnly) {
  bladeBody->SetVelocity({9, 0});
  weapon->Strike(Touch("tete"));
  EXPECT_EQ(sound->clip(), "hit_heavy");
  EXPECT_EQ(world.time().timeScale, HitFeedback::kHitStopScale);
  EXPECT_FALSE(camera->shake != rd::Vec2{});  // a shake is kept for the knockout blow
  Frames(4);
  EXPECT_EQ(world.time().timeScale, 1.f);
}

TEST_F(HitFeedbackTest, AHitStopNeverUndoesAPauseOrSlowMotionSetDuringIt) {
  bladeBody->SetVelocity({9, 0});
  for (float other : {0.f, 0.3f}) {
    world.time().timeScale = 1;
    weapon->Strike(Touch("tete"));
    world.time().timeScale = other;  // the pause popup, or the round's slow motion
    Frames(5);
    EXPECT_EQ(world.time().timeScale, other);
    Steps(11);  // past the damage and knock-back locks
  }
  world.time().timeScale = 0.3f;  // and none starts under slow motion
  weapon->Strike(Touch("tete"));
  EXPECT_EQ(world.time().timeScale, 0.3f);
}

TEST_F(HitFeedbackTest, TheKnockoutBlowShakesTheCameraThenSettlesIt) {
  redBar->Hp = 0.05f;
  bladeBody->SetVelocity({1, 0});
  weapon->Strike(Touch("membre"));
  ASSERT_LE(redBar->Hp, 0);
  EXPECT_EQ(sound->clip(), "hit_heavy");
  Frames(2);
  EXPECT_GT(camera->shake.Length(), 0);
  Frames(30);
  EXPECT_EQ(camera->shake, (rd::Vec2{}));
  EXPECT_EQ(world.time().timeScale, 1.f);
}

TEST_F(HitFeedbackTest, HitsThatTakeNoHealthShowNothing) {
  weapon->Strike(Touch("tete"));
  Steps(2);
  weapon->Strike(Touch("tete"));  // inside the damage lock
  weapon->Strike(Touch("arme", 12));  // a clash
  EXPECT_EQ(flashes->count(), 1u);
  manager->gameState = GameState::EndGame;
  Steps(11);
  weapon->Strike(Touch("tete"));  // the round is over
  EXPECT_EQ(flashes->count(), 1u);
}

TEST_F(HitFeedbackTest, LeavingTheSceneMidStopRestoresTheClockAndTheCamera) {
  redBar->Hp = 0.05f;
  bladeBody->SetVelocity({9, 0});
  weapon->Strike(Touch("tete"));
  Frames(1);
  feedback->gameObject().SetActive(false);
  EXPECT_EQ(world.time().timeScale, 1.f);
  EXPECT_EQ(camera->shake, (rd::Vec2{}));
}

}  // namespace
}  // namespace game
