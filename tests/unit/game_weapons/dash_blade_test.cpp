// The charged dash blades: the gauge's timeline on the game clock, the gesture that finds the
// gauge empty, the dash itself (length, leg push, the locked steering, its one ending), the
// two-hand scheme's button, the chainsaw's cutting box and the hammer's recharge.
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/line_renderer.h"
#include "game/core/game_parameter.h"
#include "game/duel/leg.h"
#include "game/duel/joystick.h"
#include "game/duel/player_direction.h"
#include "game/weapons/attach_weapon.h"
#include "game/weapons/chainsaw.h"
#include "game/weapons/hammer.h"
#include "game/weapons/sword.h"
#include "tests/support/two_fighters.h"

namespace game {
namespace {

// Every frame in these tests lasts 0.02 s, so step counts convert directly to seconds: 50 steps
// are one second on the game clock.
constexpr float kStep = 0.02f;

void RunSeconds(rd::World& world, float seconds) {
  for (int i = 0, n = static_cast<int>(seconds / kStep + 0.5f); i < n; ++i) world.Frame(kStep);
}

TEST(DashGauge, FullAboutFourPointThreeSecondsAfterStartThenHeldAndFrozenWhilePaused) {
  rd::World world;
  Sword* sword = world.CreateObject("Sword1")->AddComponent<Sword>();
  world.Frame(kStep);  // starts it
  RunSeconds(world, 0.6f);
  EXPECT_EQ(sword->Propulsion, 0) << "the first refill comes 0.7 s after start";
  // With the starting frame, the clock reads 0.02 + 0.6 + 3.5 = 4.12 s. Nine refills of -0.35 give
  // -3.15, still short of the -3.4 that counts as full; the tenth overshoots to -3.5 before the
  // gauge settles back to -3.4.
  RunSeconds(world, 3.5f);  // 4.12 s: nine refills
  EXPECT_NEAR(sword->Propulsion, -3.15f, 1e-4f);
  EXPECT_FALSE(sword->gaugeFull());
  RunSeconds(world, 0.3f);  // 4.42 s: the tenth
  EXPECT_NEAR(sword->Propulsion, -3.5f, 1e-4f);
  EXPECT_TRUE(sword->gaugeFull());
  RunSeconds(world, 1);
  EXPECT_FLOAT_EQ(sword->Propulsion, DashBlade::kFullGauge) << "a full gauge is held at -3.4";

  sword->Propulsion = -1;
  // Frames keep running with the same step, so only the zero time scale can hold the gauge still.
  world.time().timeScale = 0;
  RunSeconds(world, 5);
  EXPECT_EQ(sword->Propulsion, -1) << "no refill while the game is paused";
  world.time().timeScale = 1;
  RunSeconds(world, 0.5f);
  EXPECT_LT(sword->Propulsion, -1);
}

// The blue fighter on the ground with a blade in hand, steered by a stick.
class DashFight : public testing::TwoFighters {
 protected:
  // The set-up lives here and not in a constructor because ASSERT_TRUE returns early, which gtest
  // allows only in a function returning void. Handing the stick to the controller is what lets a
  // test steer through SetDeviceInput.
  void SetUp() override {
    Ground();
    fighter = Spawn("fighter_blue.json", {-3, 0.2f});
    ASSERT_TRUE(fighter);
    controller = fighter->FindDeep("bout")->GetComponent<PlayerDirection>();
    stick = world.CreateObject("Stick")->AddComponent<RightJoystick>();
    controller->rightJoystick.Reset(stick);
  }
  // The control scheme is global state that outlives the test, so it is put back to TwoHand for
  // whichever test runs next.
  void TearDown() override { GameParameter::controlVersion = ControlVersion::TwoHand; }

  // Arm returns a value, so it can only use EXPECT; callers must check the pointer themselves
  // before using it. The frame between attaching and setting the scheme matters, since an earlier
  // assignment would be overwritten.
  template <class Blade>
  Blade* Arm(int weaponNumber) {
    rd::GameObject* weapon = AttachWeapon(world, fighter, weaponNumber);
    EXPECT_TRUE(weapon);
    Blade* blade = weapon ? weapon->GetComponent<Blade>() : nullptr;
    EXPECT_TRUE(blade);
    world.Frame(kStep);
    GameParameter::controlVersion = scheme;   // after the profile's own was read
    if (blade) blade->gesture.timeFirstAttack = 200;  // past the warm-up
    return blade;
  }
  void Steps(int n) {
    for (int i = 0; i < n; ++i) world.Frame(kStep);
  }
  // Pushes the stick for a few steps, then lets go.
  void PushAndRelease(rd::Vec2 push) {
    stick->SetDeviceInput(push);
    Steps(5);
    stick->SetDeviceInput({});
    Steps(1);
  }

  // Arm copies this into the global setting, so a test that wants another scheme must change it
  // before calling Arm.
  ControlVersion scheme = ControlVersion::OneHand;
  rd::GameObject* fighter = nullptr;
  PlayerDirection* controller = nullptr;
  RightJoystick* stick = nullptr;
};

TEST_F(DashFight, AReleaseBeforeTheGaugeIsFullIsSpentAndLaunchesNothing) {
  Sword* sword = Arm<Sword>(1);
  ASSERT_TRUE(sword);
  // The gauge fills downwards from 0, so -2 is a partly filled gauge and -3.5 is past the full
  // mark of -3.4.
  sword->Propulsion = -2;
  PushAndRelease({1, 0});
  EXPECT_FALSE(sword->dashing());
  EXPECT_FALSE(sword->gesture.directionChosen) << "the gesture was used up";
  sword->Propulsion = -3.5f;
  Steps(3);
  EXPECT_FALSE(sword->dashing()) << "a full gauge alone launches nothing";
  PushAndRelease({1, 0});
  EXPECT_TRUE(sword->dashing());
}

TEST_F(DashFight, TheDashRunsAboutSixtyFiveStepsAlongThePushWithTheLegsAndTheStickLocked) {
  Sword* sword = Arm<Sword>(1);
  ASSERT_TRUE(sword);
  sword->Propulsion = -3.5f;
  PushAndRelease({1, 0});
  ASSERT_TRUE(sword->dashing());
  ASSERT_TRUE(sword->skillEffect && sword->skillEffect->activeSelf());
  // Kept as a copy because PowerHit goes back to zero when the dash ends, and the steering checks
  // need the direction of the launch.
  const rd::Vec2 launchedAlong = sword->PowerHit;
  EXPECT_GT(launchedAlong.x, 0);
  const float startX = sword->transform().position().x;

  stick->SetDeviceInput({0, 1});  // another push does not turn the blade early on
  Steps(40);
  EXPECT_EQ(sword->PowerHit, launchedAlong);
  for (Leg* leg : fighter->GetComponentsInChildren<Leg>()) EXPECT_EQ(leg->WeaponMove, launchedAlong);
  stick->SetDeviceInput({});

  // The launch happened in the single release step of PushAndRelease, so that step and the 40
  // above make 41.
  int steps = 41;
  // The limit of 200 turns a dash that never ends into a failed check rather than an endless loop.
  while (sword->dashing() && steps < 200) {
    Steps(1);
    ++steps;
  }
  EXPECT_GE(steps, 60);
  EXPECT_LE(steps, 72);
  EXPECT_GT(sword->transform().position().x - startX, 1) << "the blade was carried forward";
  EXPECT_EQ(sword->Propulsion, 0);
  EXPECT_EQ(sword->PowerHit, rd::Vec2{});
  EXPECT_FALSE(sword->skillEffect->activeSelf());
}

TEST_F(DashFight, TheTwoHandSchemeLaunchesOnlyFromTheButtonAndOnlyWhenFull) {
  // This has to come before Arm, which applies the scheme to the game.
  scheme = ControlVersion::TwoHand;
  Sword* sword = Arm<Sword>(1);
  ASSERT_TRUE(sword);
  sword->Propulsion = -2;
  sword->DoAttack();
  EXPECT_FALSE(sword->dashing()) << "the button finds the gauge short";

  sword->Propulsion = -3.5f;
  PushAndRelease({0, 1});
  EXPECT_FALSE(sword->dashing());
  EXPECT_TRUE(sword->gesture.directionChosen) << "the gesture waits for the button";
  // The press goes through the controller this time, so the test also covers the path from its
  // Attack to the weapon it holds.
  controller->scriptWeapon.Reset(sword);
  controller->Attack();
  EXPECT_TRUE(sword->dashing());
  EXPECT_FALSE(sword->gesture.directionChosen);
}

// A gauge deep enough to outlast the step count: the dash stops at 100 steps and ends exactly as
// a gauge-ended one does.
TEST_F(DashFight, AChainsawDashOutOfStepsEndsLikeAnyOtherAndSheathesItsTeeth) {
  ChainSaw* saw = Arm<ChainSaw>(38);
  ASSERT_TRUE(saw);
  ASSERT_TRUE(saw->box && saw->normal && saw->ultimate);
  EXPECT_FALSE(saw->box->enabled());
  // A gauge of -3.5 lasts the sword about 65 steps, so -20 leaves plenty after 100 and the step
  // limit is what ends this dash.
  saw->Propulsion = -20;
  // The stick stays pushed, so no release has happened by the time DoAttack is called.
  stick->SetDeviceInput({1, 0});
  Steps(2);
  saw->DoAttack();
  EXPECT_TRUE(saw->box->enabled());
  EXPECT_FALSE(saw->normal->activeSelf());
  EXPECT_TRUE(saw->ultimate->activeSelf());
  Steps(DashBlade::kDashSteps);
  EXPECT_FALSE(saw->dashing());
  EXPECT_FALSE(saw->box->enabled());
  EXPECT_TRUE(saw->normal->activeSelf());
  EXPECT_FALSE(saw->ultimate->activeSelf());
  EXPECT_FALSE(saw->skillEffect->activeSelf());
  // A loose bound is enough: starting from -20, only a reset at the end of the dash brings the
  // gauge this close to zero.
  EXPECT_GT(saw->Propulsion, -1) << "the gauge was emptied";
}

TEST_F(DashFight, AfterASpinTheHammerGivesTheLegsNoPushUntilItsGaugeIsFullAgain) {
  Hammer* hammer = Arm<Hammer>(2);
  ASSERT_TRUE(hammer && hammer->SwordCharge && hammer->Gas);
  rd::LineRenderer* gauge = hammer->SwordCharge.get();
  // Read before the spin, because the line turns black during it and must return to this exact
  // colour once the gauge is full.
  const rd::Color base = gauge->startColor;
  hammer->Propulsion = -3.5f;
  stick->SetDeviceInput({1, 0});
  Steps(2);
  hammer->DoAttack();
  EXPECT_TRUE(hammer->Gas->activeSelf());
  EXPECT_EQ(gauge->startColor, (rd::Color{0, 0, 0, 1}));
  Steps(10);
  EXPECT_LT(hammer->rbSword->angularVelocity(), 0) << "a push to the right spins it clockwise";
  Steps(10);
  // The line's second point carries the gauge as its y, so a gauge of -2 draws a line ending at
  // (0, -2).
  EXPECT_EQ(gauge->points[1], (rd::Vec2{0, hammer->Propulsion})) << "the line follows every dash step";
  while (hammer->dashing()) Steps(1);
  EXPECT_FALSE(hammer->Gas->activeSelf());
  EXPECT_TRUE(hammer->gaugeReachedZero);

  // These 30 steps are only 0.6 s, too short to refill the gauge. As the push is still held, a leg
  // without WeaponMove shows that the recharge blocks it, not a missing input.
  Steps(30);  // the stick still pushes right
  Leg* leg = fighter->GetComponentInChildren<Leg>();
  EXPECT_EQ(leg->WeaponMove, rd::Vec2{}) << "recharging";
  // Filling the gauge by hand skips the wait; within two steps the hammer must clear its flag,
  // restore the colour and push the legs again.
  hammer->Propulsion = -3.5f;
  Steps(2);
  EXPECT_FALSE(hammer->gaugeReachedZero);
  EXPECT_EQ(gauge->startColor, base);
  EXPECT_GT(leg->WeaponMove.x, 0);
}

}  // namespace
}  // namespace game
