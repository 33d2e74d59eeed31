// Slow motion's timeline on the real frame loop, its hold while the game is paused, and the
// curtains' fades.
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/sprite_renderer.h"
#include "game/core/manager.h"
#include "game/duel/timer_manager.h"
#include "game/duel/scene_transition.h"

namespace game {
namespace {

constexpr float kFrame = 0.02f;

class SlowMotionTest : public ::testing::Test {
 protected:
  SlowMotionTest() {
    timer = world.CreateObject("TimerManager")->AddComponent<TimerManager>();
    world.Frame(0);
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) world.Frame(kFrame);
  }
  rd::Time& time() { return world.time(); }

  rd::World world;
  TimerManager* timer = nullptr;
};

TEST_F(SlowMotionTest, ClockClimbsBackOverTheLengthWithTheStepFollowingIt) {
  timer->SlowMotion();
  EXPECT_FLOAT_EQ(time().timeScale, 0.05f);
  EXPECT_FLOAT_EQ(time().fixedDeltaTime, 0.001f);
  struct Row { int frames; float scale; };
  // 0.02 s of real time adds 0.01 to the clock speed with the 2 s default length.
  for (Row row : {Row{10, 0.15f}, Row{40, 0.55f}, Row{30, 0.85f}}) {
    Frames(row.frames);
    EXPECT_NEAR(time().timeScale, row.scale, 1e-4f);
    EXPECT_NEAR(time().fixedDeltaTime, row.scale * 0.02f, 1e-6f) << "the step is recomputed every frame";
    EXPECT_TRUE(timer->isSlowMotion);
  }
  Frames(13);  // 1.88 s of real time: just short of normal speed
  EXPECT_TRUE(timer->isSlowMotion);
  Frames(3);
  EXPECT_FALSE(timer->isSlowMotion);
  EXPECT_FLOAT_EQ(time().timeScale, 1);
  EXPECT_FLOAT_EQ(time().fixedDeltaTime, 0.02f);
}

TEST_F(SlowMotionTest, PhysicsKeepsStepsPerRealSecondWhileSlowed) {
  timer->SlowMotion();
  int64_t before = time().fixedStepCount;
  Frames(5);
  // Each real frame still runs about one (shorter) step instead of one every twenty frames.
  EXPECT_GE(time().fixedStepCount - before, 4);
}

TEST_F(SlowMotionTest, PauseHoldsTheSlowedClockAndResumingPutsItBack) {
  timer->SlowMotion();
  Frames(20);
  float reached = time().timeScale;
  time().timeScale = 0;  // the pause popup stops the clock
  Frames(200);           // far longer than the whole slow motion
  EXPECT_TRUE(timer->isSlowMotion);
  EXPECT_FLOAT_EQ(timer->slowScale(), reached);
  EXPECT_EQ(time().timeScale, 0) << "slow motion never restarts a paused clock";
  time().timeScale = 1;  // the popup closes and restores normal speed
  Frames(1);
  EXPECT_NEAR(time().timeScale, reached + 0.01f, 1e-4f);
  EXPECT_TRUE(timer->isSlowMotion);
}

TEST_F(SlowMotionTest, SceneReplacedMidWayLeavesANormalClock) {
  timer->SlowMotion();
  Frames(3);
  world.Destroy(&timer->gameObject());
  Frames(1);
  EXPECT_FLOAT_EQ(time().timeScale, 1);
  EXPECT_FLOAT_EQ(time().fixedDeltaTime, 0.02f);
}

TEST_F(SlowMotionTest, DecidingTheRoundStartsItOnlyWhenTheSceneAsksForIt) {
  Manager::hooks = {};
  Manager* manager = world.CreateObject("Manager")->AddComponent<Manager>();
  manager->gameState = GameState::Playing;
  Frames(1);
  manager->gameState = GameState::EndGame;
  Frames(1);
  EXPECT_FALSE(timer->isSlowMotion);

  timer->slowOnRoundEnd = true;
  manager->gameState = GameState::Playing;
  Frames(1);
  manager->gameState = GameState::EndGame;
  Frames(1);
  EXPECT_TRUE(timer->isSlowMotion);
  Frames(200);
  EXPECT_FALSE(timer->isSlowMotion) << "a round stays decided: slow motion runs once";
}

class CurtainTest : public ::testing::Test {
 protected:
  template <class T>
  T* Curtain(bool active = true) {
    rd::GameObject* o = world.CreateObject("Curtain");
    sprite = o->AddComponent<rd::SpriteRenderer>();
    sprite->color = {0.2f, 0.4f, 0.6f, 1};
    T* t = o->AddComponent<T>();
    t->SpeedTrans = 0.25f;
    o->SetActive(active);
    return t;
  }
  void Steps(int n) {
    for (int i = 0; i < n; ++i) world.FixedStep();
  }
  rd::World world;
  rd::SpriteRenderer* sprite = nullptr;
};

TEST_F(CurtainTest, OpensAtStartAndClosesWhenSwitchedOnAgain) {
  auto* curtain = Curtain<SceneTransition>();
  Steps(2);
  EXPECT_FLOAT_EQ(curtain->Transparent, 0.5f);
  EXPECT_FLOAT_EQ(sprite->alpha, 0.5f);
  EXPECT_EQ(sprite->color.r, 0) << "drawn black";
  Steps(5);
  EXPECT_FLOAT_EQ(curtain->Transparent, 0) << "clamped";
  curtain->gameObject().SetActive(false);
  curtain->gameObject().SetActive(true);
  Steps(6);
  EXPECT_FLOAT_EQ(curtain->Transparent, 1);
}

TEST_F(CurtainTest, BlinkTurnsRoundShortOfOpaqueUnlessOneTime) {
  auto* blink = Curtain<InSceneTransition>(false);
  blink->Transparent = 0;
  blink->gameObject().SetActive(true);
  Steps(1);  // started: OneTime clear, so it fades out from 0
  EXPECT_FLOAT_EQ(blink->Transparent, 0);
  blink->Transition = true;
  Steps(3);  // 0.25, 0.5, 0.75; 0.75 + 0.25 passes 0.9, so it turns
  Steps(1);
  EXPECT_FLOAT_EQ(blink->Transparent, 0.5f);
  EXPECT_FLOAT_EQ(sprite->color.r, 0.2f) << "keeps its own colour";

  blink->OneTime = true;
  blink->Transition = true;
  Steps(4);
  EXPECT_FLOAT_EQ(blink->Transparent, 1);
}

}  // namespace
}  // namespace game
