// The controller's rules on a bare steering point and torso, without gravity, so every movement
// comes from the controller itself.
#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "engine/physics/circle_collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigid_body.h"
#include "game/core/game_parameter.h"
#include "game/duel/action_weapon.h"
#include "game/duel/joystick.h"
#include "game/duel/player_direction.h"
#include "game/duel/shield_parts.h"
#include "tests/support/case_names.h"

namespace game {
namespace {

struct TestShield final : rd::Behaviour, IShieldLifetime, IShieldGrowth {
  int life = 140;
  float size = 6;
  int raised = 0;
  int shieldLifeSteps() const override { return life; }
  void SetShieldLifeSteps(int steps) override { life = steps; }
  float shieldMaxSize() const override { return size; }
  void SetShieldMaxSize(float s) override { size = s; }
  void OnEnable() override { ++raised; }
};

// Counts attacks, so a test can tell a fired attack from one refused while the controller waits.
struct TestWeapon final : rd::Behaviour, IActionWeapon {
  int attacks = 0;
  void DoAttack() override { ++attacks; }
};

class ControllerRules : public ::testing::Test {
 protected:
  void SetUp() override {
    rd::PhysicsWorld::Of(world).SetGravity({0, 0});
    rd::GameObject* ui = world.CreateObject("Sticks");
    stick = ui->AddComponent<RightJoystick>();
    torso = Body("Corps", {0, 0}, 10);
    rd::GameObject* steeringHand = world.CreateObject("bout");
    steeringHand->transform.SetPosition({1, 0});
    point = steeringHand->AddComponent<rd::RigidBody>();
    steeringHand->AddComponent<rd::CircleCollider>()->SetRadius(0.1f);
    controller = steeringHand->AddComponent<PlayerDirection>();
    controller->rb.Reset(point);
    controller->RelativeTorsoPoint.Reset(torso);
    controller->rightJoystick.Reset(stick);
    controller->speed = 5;
    rd::GameObject* shieldObject = world.CreateObject("Shield");
    shield = shieldObject->AddComponent<TestShield>();
    shieldObject->SetActive(false);
    // Enabling counts as a raise, so whatever setup added is cleared and the tests start from
    // zero.
    shield->raised = 0;
    controller->Shield.Reset(shieldObject);
    weapon = steeringHand->AddComponent<TestWeapon>();
    controller->scriptWeapon.Reset(weapon);
    GameParameter::controlVersion = ControlVersion::OneHand;
    world.Frame(0);
  }
  // The scheme is static and outlives the fixture, so leaving OneHand behind would change tests
  // that run later in the same process.
  void TearDown() override { GameParameter::controlVersion = ControlVersion::TwoHand; }

  rd::RigidBody* Body(const char* name, rd::Vec2 at, float mass) {
    rd::GameObject* o = world.CreateObject(name);
    o->transform.SetPosition(at);
    auto* body = o->AddComponent<rd::RigidBody>();
    o->AddComponent<rd::CircleCollider>()->SetRadius(0.2f);
    body->SetMass(mass);
    return body;
  }
  // One physics step with the stick held at input; keeps the fighter "on the ground" if asked.
  void Step(rd::Vec2 input, bool grounded = true) {
    stick->SetDeviceInput(input);
    // Renews the ground contact before each step; tests of the time since the ground pass false
    // and let ColTime run down.
    if (grounded) controller->ColTime = 100;
    world.Frame(0.02f);
  }
  float Moved(rd::Vec2 input) {
    rd::Vec2 before = point->position();
    Step(input);
    return rd::Distance(point->position(), before);
  }

  rd::World world;
  RightJoystick* stick = nullptr;
  rd::RigidBody* torso = nullptr;
  rd::RigidBody* point = nullptr;
  PlayerDirection* controller = nullptr;
  TestShield* shield = nullptr;
  TestWeapon* weapon = nullptr;
};

TEST_F(ControllerRules, NoStickMeansNoSteering) {
  for (int i = 0; i < 5; ++i) EXPECT_NEAR(Moved({0, 0}), 0, 1e-5f);
  EXPECT_EQ(controller->direction, (rd::Vec2{0, 0}));
  // A full stick moves the point by speed times step length, 5 * 0.02 = 0.1.
  EXPECT_NEAR(Moved({1, 0}), 5 * 0.02f, 1e-4f);
}

TEST_F(ControllerRules, UpwardSteeringEndsAHundredStepsAfterTheGround) {
  controller->ColTime = 100;
  // The input {1, 1} has a direction of about 0.707 on each axis, hence the 0.7 limits. Once the
  // upward part is gone, the sideways part alone still moves the point about 0.07 a step, above
  // the 0.05 asked for below.
  for (int i = 0; i < 100; ++i) Step({1, 1}, false);
  EXPECT_GT(controller->direction.y, 0.7f);
  for (int i = 0; i < 3; ++i) Step({1, 1}, false);
  EXPECT_EQ(controller->direction.y, 0);
  EXPECT_GT(controller->direction.x, 0.7f);  // sideways still works
  EXPECT_GT(Moved({1, 1}), 0.05f);
}

TEST_F(ControllerRules, AHitStunKeepsTheSteeringPointStillForSixSteps) {
  Step({1, 0});
  // The stun value is not the number of steps blocked: 10 holds the point for six, and the seventh
  // covers the full 0.1 again.
  controller->stunArm = 10;
  for (int i = 1; i <= 6; ++i) EXPECT_NEAR(Moved({1, 0}), 0, 1e-5f) << "step " << i;
  EXPECT_NEAR(Moved({1, 0}), 5 * 0.02f, 1e-4f);
}

TEST_F(ControllerRules, HoldingDownFortyFiveStepsRaisesTheShieldOnce) {
  for (int i = 0; i < 44; ++i) Step({0, -1});
  EXPECT_EQ(shield->raised, 0);
  Step({0, -1});
  EXPECT_EQ(shield->raised, 1);
  EXPECT_EQ(controller->timeShield, 9);  // the raise step already counts one
  // Nothing here switches the shield off between raises, so the second count also shows that the
  // controller enables a shield that is already up afresh.
  for (int i = 0; i < 44; ++i) Step({0, -1});
  EXPECT_EQ(shield->raised, 1);  // a new charge starts from nothing
  Step({0, -1});
  EXPECT_EQ(shield->raised, 2);
}

TEST_F(ControllerRules, ASecondShieldInQuickSuccessionIsShorterAndSmaller) {
  for (int i = 0; i < 70; ++i) Step({0, 0});  // recharged: a full shield waits
  EXPECT_EQ(shield->life, 140);
  for (int i = 0; i < 45; ++i) Step({0, -1});
  // Each raise divides both values by 1.4. Life goes from 140 to 100 and then to 71, a whole
  // number from 71.4, while size goes from 6 to about 4.29 and then 3.06.
  EXPECT_EQ(shield->life, 100);
  EXPECT_NEAR(shield->size, 6 / 1.4f, 1e-4f);
  shield->gameObject().SetActive(false);
  for (int i = 0; i < 45; ++i) Step({0, -1});
  EXPECT_EQ(shield->life, 71);
  EXPECT_NEAR(shield->size, 6 / 1.4f / 1.4f, 1e-4f);
}

TEST_F(ControllerRules, RaisingTheShieldHoldsTheTorsoStill) {
  for (int i = 0; i < 44; ++i) Step({0, -1});
  // The speed is given just before the 45th step, the one that raises the shield, so that step has
  // to be what stops the torso.
  torso->SetVelocity({3, 0});
  Step({0, -1});
  EXPECT_EQ(torso->velocity(), (rd::Vec2{0, 0}));
}

struct SchemeCase {
  const char* name;
  ControlVersion scheme;
  bool ai;
  float expectedRise;  // torso speed after holding up for 45 steps
};

class PowerJumpScheme : public ControllerRules, public ::testing::WithParamInterface<SchemeCase> {};

TEST_P(PowerJumpScheme, OnlyOneHandOrTheComputerChargesThePowerJump) {
  GameParameter::controlVersion = GetParam().scheme;
  controller->AI = GetParam().ai;
  // A negative value makes the computer steer and a positive one makes it hold still, as the chase
  // test below shows with -1 and 5.
  controller->PowerWeapon = -1000;  // the computer steers rather than holds still
  Step({0, 0});                     // on the ground: upward steering allowed from the next step
  for (int i = 0; i < 45; ++i) {
    if (GetParam().ai) {
      controller->DeviationY = 1000;  // straight up
      // With the steering point as its own target there is no offset to chase, so the large
      // deviation alone sets the direction. Both are set again before each step.
      controller->target.Reset(&point->gameObject());
    }
    Step({0, 1});
  }
  EXPECT_NEAR(torso->velocity().y, GetParam().expectedRise, 0.05f);
  // Zero in all three cases: the charge is spent by the jump, and the two-hand player has none
  // left over.
  EXPECT_EQ(controller->AbilityControl, 0);
}

INSTANTIATE_TEST_SUITE_P(Schemes, PowerJumpScheme,
                         ::testing::Values(SchemeCase{"OneHandHuman", ControlVersion::OneHand, false, 17.5f},
                                           SchemeCase{"TwoHandHuman", ControlVersion::TwoHand, false, 0},
                                           SchemeCase{"TwoHandComputer", ControlVersion::TwoHand, true, 17.5f}),
                         rd::test_support::CaseName());

TEST_F(ControllerRules, TheJumpButtonPressedTwiceWithinTwoSecondsJumpsOnce) {
  Step({0, 0});
  controller->Jump();
  controller->Jump();
  // One jump gives the torso 16, so a second one getting through would show as 32.
  EXPECT_NEAR(torso->velocity().y, 16, 1e-3f);
  EXPECT_FALSE(controller->jumpIsReady);
  // 101 steps of 0.02 seconds are 2.02 seconds, just past the wait. Without gravity the torso
  // keeps its first 16, so the next jump brings it to 32.
  for (int i = 0; i < 101; ++i) Step({0, 0});
  EXPECT_TRUE(controller->jumpIsReady);
  controller->Jump();
  EXPECT_NEAR(torso->velocity().y, 32, 1e-3f);
}

TEST_F(ControllerRules, JumpNeedsRecentGroundContact) {
  // Some contact time is left, but too little for a jump. The refused press must not use up the
  // jump, so it stays ready.
  controller->ColTime = 30;
  controller->Jump();
  EXPECT_EQ(torso->velocity().y, 0);
  EXPECT_TRUE(controller->jumpIsReady);
}

TEST_F(ControllerRules, AttackFiresTheWeaponsThenWaitsTwoHundredFrames) {
  controller->Attack();
  controller->Attack();
  EXPECT_EQ(weapon->attacks, 1);
  // These frames have zero length, so the wait is counted in frames and not in seconds. The press
  // after 199 is still refused, and the one after the 200th fires.
  for (int i = 0; i < 199; ++i) world.Frame(0);
  controller->Attack();
  EXPECT_EQ(weapon->attacks, 1);
  world.Frame(0);
  controller->Attack();
  EXPECT_EQ(weapon->attacks, 2);
}

TEST_F(ControllerRules, TheAttackAndJumpButtonsShowOnlyUnderTheTwoHandScheme) {
  rd::GameObject* attack = world.CreateObject("buttonAttack");
  rd::GameObject* jump = world.CreateObject("buttonJump");
  controller->buttonAttack.Reset(attack);
  controller->buttonJump.Reset(jump);
  // Going back to OneHand at the end checks that the buttons are hidden again as well as shown.
  for (ControlVersion scheme : {ControlVersion::OneHand, ControlVersion::TwoHand, ControlVersion::OneHand}) {
    GameParameter::controlVersion = scheme;
    controller->CheckControlPlayer();
    bool twoHand = scheme == ControlVersion::TwoHand;
    EXPECT_EQ(attack->activeSelf(), twoHand);
    EXPECT_EQ(jump->activeSelf(), twoHand);
    EXPECT_TRUE(controller->attackIsReady && controller->jumpIsReady);
  }
}

TEST_F(ControllerRules, AComputerFighterChasesItsTarget) {
  controller->AI = true;
  controller->PowerWeapon = -1;
  rd::GameObject* chased = world.CreateObject("Proie");
  // The target is straight below the steering point at {1, 0}, so the expected direction is {0,
  // -1}. The stick stays at rest, which leaves the chase as the source of the movement.
  chased->transform.SetPosition({1, -4});
  controller->target.Reset(chased);
  Step({0, 0});
  EXPECT_NEAR(controller->direction.x, 0, 1e-4f);
  EXPECT_NEAR(controller->direction.y, -1, 1e-4f);
  controller->PowerWeapon = 5;  // holding still
  Step({0, 0});
  EXPECT_EQ(controller->direction, (rd::Vec2{0, 0}));
}

}  // namespace
}  // namespace game
