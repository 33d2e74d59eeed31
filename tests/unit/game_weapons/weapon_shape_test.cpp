// The shape every weapon behaviour shares: the release gesture with its warm-up, serving it by
// control scheme, the attack button's default aim, the stick a weapon reads and the indicator.
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/sprite_renderer.h"
#include "game/core/game_parameter.h"
#include "game/core/manager.h"
#include "game/duel/game_manager.h"
#include "game/duel/joystick.h"
#include "game/duel/player_direction.h"
#include "game/weapons/counter_edge.h"
#include "game/weapons/weapon_shape.h"

namespace game {
namespace {

// The stick flips between a full push on odd steps and rest on even ones, so a complete push and
// release happens every two steps of the warm-up. A gesture that remembered any of those pushes
// would trip one of the two assertions in the loop.
TEST(ReleaseGesture, NothingFiresDuringTheWarmUpWhateverTheStickDoes) {
  ReleaseGesture g;
  for (int step = 1; step <= ReleaseGesture::kWarmUpSteps; ++step) {
    g.Step(step % 2 ? rd::Vec2{1, 0} : rd::Vec2{}, false, true);
    ASSERT_FALSE(g.directionChosen) << step;
    ASSERT_FALSE(g.PowerHitReady) << step;
  }
  g.Step({1, 0}, true, true);  // step 101 arms it
  EXPECT_TRUE(g.PowerHitReady);
  // The rest step right after the arming push both raises directionChosen and clears
  // PowerHitReady, so one push can give one shot.
  g.Step({}, false, true);
  EXPECT_TRUE(g.directionChosen);
  EXPECT_FALSE(g.PowerHitReady);
}

TEST(ReleaseGesture, FiresOnlyOnceTheStickIsAtRestWithNoFingerAndTheMoveIsAvailable) {
  // Each row is the second step after the same arming push. The first row meets all three
  // conditions, and each other row breaks exactly one of them, so a failure names the condition
  // that was ignored.
  struct Row {
    const char* name;
    rd::Vec2 release;
    bool finger, available, fires;
  };
  for (Row row : {Row{"let go", {}, false, true, true},
                  Row{"finger still on the centre", {}, true, true, false},
                  Row{"a small push is not a release", {0.1f, 0}, false, true, false},
                  Row{"cooling down", {}, false, false, false}}) {
    // A new gesture per row keeps an armed or fired state from leaking into the next case.
    ReleaseGesture g;
    // Starting the counter at kWarmUpSteps puts the gesture past its warm-up, so the very next
    // push can arm it.
    g.timeFirstAttack = ReleaseGesture::kWarmUpSteps;
    g.Step({0.5f, 0.5f}, true, true);
    g.Step(row.release, row.finger, row.available);
    EXPECT_EQ(g.directionChosen, row.fires) << row.name;
  }
  // 0.15 is below the 0.2 needed to arm, so the release that follows has nothing to fire even
  // though finger and availability are both right.
  ReleaseGesture weak;
  weak.timeFirstAttack = ReleaseGesture::kWarmUpSteps;
  weak.Step({0.15f, 0}, true, true);
  weak.Step({}, false, true);
  EXPECT_FALSE(weak.directionChosen) << "a push under a fifth of the travel never arms it";
}

// The second argument separates a computer (true) from a human (false). Only the two-hand human
// has a separate attack button to wait for, so that is the one pair out of four that holds the
// gesture back.
TEST(ReleaseGesture, ServedAtOnceExceptForAHumanWithTwoHands) {
  EXPECT_TRUE(ServesGestureNow(ControlVersion::OneHand, false));
  EXPECT_TRUE(ServesGestureNow(ControlVersion::OneHand, true));
  EXPECT_TRUE(ServesGestureNow(ControlVersion::TwoHand, true));
  EXPECT_FALSE(ServesGestureNow(ControlVersion::TwoHand, false));
}

// Smallest concrete weapon: it does nothing but record what the shared base asks of it, so the
// tests can count moves and ready edges. The using line makes HandlingBody callable from a test.
class CountingWeapon final : public WeaponBehaviour {
 public:
  int moves = 0;
  int readyEdges = 0;
  rd::Vec2 aimAtMove;
  using WeaponBehaviour::HandlingBody;

 protected:
  void OnCooldownReady() override { ++readyEdges; }

 public:

 protected:
  void SpecialMove() override {
    ++moves;
    // The aim is copied at the moment of the move, because Power goes on following the stick in
    // later steps.
    aimAtMove = Power;
    // Puts the weapon into cool-down like a real move would; a test that wants a second gesture to
    // fire has to set Cooldown back to 0 first.
    Cooldown = 50;
  }
};

// Wires one weapon to one fighter by hand: both sticks, the game configuration, the centre and tip
// that give the weapon its own direction, and the indicator sprite. The world owns the objects;
// the pointers kept here are just handles into it.
class WeaponShape : public ::testing::Test {
 protected:
  WeaponShape() {
    config = world.CreateObject("GameManager")->AddComponent<GameManager>();
    rd::GameObject* sticks = world.CreateObject("Sticks");
    left = sticks->AddComponent<LeftJoystick>();
    right = sticks->AddComponent<RightJoystick>();
    rd::GameObject* hand = world.CreateObject("bout", world.CreateObject("Perso"));
    fighter = hand->AddComponent<PlayerDirection>();
    fighter->leftJoystick.Reset(left);
    fighter->rightJoystick.Reset(right);
    fighter->SkinChoose.Reset(config);
    rd::GameObject* o = world.CreateObject("Shoot1");
    weapon = o->AddComponent<CountingWeapon>();
    rd::GameObject* center = world.CreateObject("Centre", o);
    rd::GameObject* tip = world.CreateObject("Tip", o);
    // The tip sits two units above the centre, so the weapon's own direction is (0, 2), or (0, 1)
    // once normalised. The default-aim test relies on this.
    tip->transform.SetLocalPosition({0, 2});
    weapon->positionCenter.Reset(center);
    weapon->positionDirection.Reset(tip);
    indicator = world.CreateObject("Ready", o)->AddComponent<rd::SpriteRenderer>();
    weapon->ImageIsReady.Reset(indicator);
    // controlVersion is a global that some tests overwrite. It is saved here and put back in the
    // destructor, so the scheme does not carry over to whichever test runs next.
    saved = GameParameter::controlVersion;
  }
  ~WeaponShape() override {
    GameParameter::controlVersion = saved;
  }
  // The weapon's own step with the stick held at `input` (the fighter's controller is not run).
  void Step(rd::Vec2 input, bool touching) {
    // Input goes to whichever stick the fighter steers with at that moment, and it is set before
    // FixedUpdate because the weapon reads it during that call.
    Joystick* stick = fighter->steeringStick();
    stick->SetDeviceInput(input);
    stick->IsTouching = touching;
    weapon->FixedUpdate();
  }
  // The shortest complete gesture: one step to arm and one to fire. It works only when the warm-up
  // is over and the weapon is available on the second step.
  void PushAndRelease() {
    Step({1, 0}, true);
    Step({}, false);
  }

  rd::World world;
  GameManager* config = nullptr;
  LeftJoystick* left = nullptr;
  RightJoystick* right = nullptr;
  PlayerDirection* fighter = nullptr;
  CountingWeapon* weapon = nullptr;
  rd::SpriteRenderer* indicator = nullptr;
  ControlVersion saved{};
};

TEST_F(WeaponShape, TheGestureIsServedByScheme) {
  world.Frame(0);
  weapon->gesture.timeFirstAttack = ReleaseGesture::kWarmUpSteps;
  GameParameter::controlVersion = ControlVersion::TwoHand;
  PushAndRelease();
  EXPECT_EQ(weapon->moves, 0) << "a two-hand human waits for the attack button";
  // The gesture stays pending until the button serves it: directionChosen is still set after the
  // release, and DoAttack is what clears it.
  EXPECT_TRUE(weapon->gesture.directionChosen);
  weapon->DoAttack();
  EXPECT_EQ(weapon->moves, 1);
  EXPECT_FALSE(weapon->gesture.directionChosen);

  // The first move left Cooldown at 50, which would make the next release count as unavailable.
  weapon->Cooldown = 0;
  GameParameter::controlVersion = ControlVersion::OneHand;
  PushAndRelease();
  EXPECT_EQ(weapon->moves, 2);
  EXPECT_EQ(weapon->aimAtMove, (rd::Vec2{1, 0})) << "aimed where the stick last pointed";
}

// No stick input is ever given here, so there is no remembered aim and the move falls back to the
// line from centre to tip.
TEST_F(WeaponShape, TheAttackButtonAimsAlongTheWeaponWhenNeverAimed) {
  world.Frame(0);
  weapon->DoAttack();
  EXPECT_EQ(weapon->aimAtMove, (rd::Vec2{0, 1}));
}

TEST_F(WeaponShape, TheIndicatorShowsTheSideColourWhileReadyAndWhiteAfterUse) {
  world.Frame(0);
  weapon->FixedUpdate();
  EXPECT_EQ(indicator->color, kReadyBlue);
  // The move sets Cooldown to 50. The colour is checked after another FixedUpdate, since the
  // indicator is refreshed by the weapon's step.
  weapon->DoAttack();
  weapon->FixedUpdate();
  EXPECT_EQ(indicator->color, kUsedWhite);
  weapon->isBlue = false;
  weapon->Cooldown = 0;
  weapon->FixedUpdate();
  EXPECT_EQ(indicator->color, kReadyRed);
}

TEST_F(WeaponShape, ReadsTheFightersOwnStickAndAComputersDampedSteering) {
  world.Frame(0);
  // One player who is left-handed: this pair of settings makes the left stick the one that steers.
  config->OnePlayer = true;
  config->LeftUser = true;
  left->SetDeviceInput({0, -0.25f});
  weapon->FixedUpdate();
  EXPECT_EQ(weapon->direction, (rd::Vec2{0, -1})) << "normalised";
  // The right stick is pushed while the left one rests. Reading zero proves that the right stick
  // is ignored, not merely outweighed.
  right->SetDeviceInput({0.25f, 0});
  left->SetDeviceInput({});
  weapon->FixedUpdate();
  EXPECT_EQ(weapon->direction, (rd::Vec2{})) << "a left-handed player steers with the left stick only";
  EXPECT_EQ(weapon->Power, (rd::Vec2{0, -1})) << "aim memory keeps the last direction";

  fighter->AI = true;
  // With AI set the weapon takes the fighter's direction instead of a stick. (0.6, 0.8) already
  // has length 1, so normalising leaves it as it is.
  fighter->direction = {0.6f, 0.8f};
  weapon->FixedUpdate();
  EXPECT_NEAR(weapon->direction.x, 0.6f, 1e-5f);
  // The scheme is not set in this test because a computer's gesture is served at once under either
  // one. A full push followed by zero steering is therefore enough for a move.
  weapon->gesture.timeFirstAttack = ReleaseGesture::kWarmUpSteps;
  fighter->direction = {1, 0};
  weapon->FixedUpdate();
  fighter->direction = {};
  weapon->FixedUpdate();
  EXPECT_EQ(weapon->moves, 1) << "the computer fires by letting its steering fall to zero";
}

// No move pulls a fighter out of the countdown freeze, nor fires once the round is decided.
TEST_F(WeaponShape, MovesFireOnlyWhileTheRoundIsPlayed) {
  Manager* manager = world.CreateObject("Manager")->AddComponent<Manager>();
  world.Frame(0);
  struct Row {
    GameState state;
    bool fires;
  };
  for (Row row : {Row{GameState::CountDown, false}, Row{GameState::Playing, true}, Row{GameState::EndGame, false}}) {
    manager->gameState = row.state;
    // Moves add up over the rows, so each row looks at the difference its own attack made.
    int before = weapon->moves;
    weapon->DoAttack();
    EXPECT_EQ(weapon->moves - before, row.fires ? 1 : 0) << static_cast<int>(row.state);
  }
}

// "When the cool-down is exactly 0" happens once, on the step it gets there, however long it
// then stays at 0.
TEST_F(WeaponShape, TheCooldownReachingZeroIsOneEdge) {
  world.Frame(0);
  // Counting down from 3 gives 2, 1, 0: the edge falls on step 3, and steps 4 to 6, which stay at
  // 0, must not add another.
  weapon->Cooldown = 3;
  for (int step = 1; step <= 6; ++step) {
    Step({}, false);
    EXPECT_EQ(weapon->readyEdges, step >= 3 ? 1 : 0) << step;
  }
  // Raising the counter off 0 re-arms the edge, so the next arrival counts as a second one.
  weapon->Cooldown = 1;
  Step({}, false);
  EXPECT_EQ(weapon->readyEdges, 2);
}

// A family's own counter (a charge, a shot count) fires its "exactly N" rule once per arrival.
TEST(CounterEdge, FiresOnceOnEachArrival) {
  CounterEdge edge(0);
  // The first 0, at index 3, fires and its repeats do not. Going up to 4 and back fires again at
  // index 7, and so does climbing from -1 at index 9, so the direction of arrival does not matter.
  const int values[] = {3, 2, 1, 0, 0, 0, 4, 0, -1, 0};
  const bool fires[] = {false, false, false, true, false, false, false, true, false, true};
  for (size_t i = 0; i < std::size(values); ++i) EXPECT_EQ(edge.Reached(values[i]), fires[i]) << "step " << i;
  CounterEdge startsThere(5);
  EXPECT_TRUE(startsThere.Reached(5)) << "a counter that starts at N has arrived";
  EXPECT_FALSE(startsThere.Reached(5));
}

// While the freeze counter is above the set value the aim holds and no gesture is watched.
TEST_F(WeaponShape, AFrozenAimHoldsAndSkipsTheGesture) {
  world.Frame(0);
  weapon->gesture.timeFirstAttack = ReleaseGesture::kWarmUpSteps;
  weapon->Power = {0, 1};
  GameParameter::controlVersion = ControlVersion::OneHand;
  weapon->freezeAbove = 10;
  // 20 is far enough above the limit of 10 that the two steps of the push and release both run
  // while the aim is frozen.
  weapon->Cooldown = 20;
  PushAndRelease();
  EXPECT_EQ(weapon->Power, (rd::Vec2{0, 1})) << "aim frozen";
  EXPECT_FALSE(weapon->gesture.PowerHitReady);
  EXPECT_FALSE(weapon->gesture.directionChosen);
  // At 0 the counter is below the limit, so the same push now moves the aim, arms the gesture and,
  // under the one-hand scheme, fires.
  weapon->Cooldown = 0;
  PushAndRelease();
  EXPECT_EQ(weapon->Power, (rd::Vec2{1, 0})) << "free again";
  EXPECT_EQ(weapon->moves, 1);
}

// The handling force goes to the chosen body, along this step's or last step's direction.
TEST_F(WeaponShape, TheHandlingForcePushesTheChosenBodyAlongTheChosenStep) {
  rd::GameObject* perso = world.Find("Perso", true);
  // The bodies hang under the fighter's root with the names the weapon looks for. Gravity is off
  // so that any vertical speed can come only from the handling force.
  auto body = [&](const char* name) {
    auto* b = world.CreateObject(name, perso)->AddComponent<rd::RigidBody>();
    b->SetGravityScale(0);
    return b;
  };
  rd::RigidBody* own = weapon->gameObject().AddComponent<rd::RigidBody>();
  own->SetGravityScale(0);
  rd::RigidBody* arm = body("Bras");
  rd::RigidBody* otherArm = body("Bras 2");
  rd::RigidBody* anchor = body("Anchor");
  world.Frame(0);
  weapon->handling = 500;
  // The anchor is handed over by reference, unlike the two arms, which are never given to the
  // weapon directly.
  weapon->handlingAnchor.Reset(anchor);
  struct Row {
    HandlingTarget target;
    rd::RigidBody* pushed;
  };
  for (Row row : {Row{HandlingTarget::kWeapon, own}, Row{HandlingTarget::kArm, arm},
                  Row{HandlingTarget::kOtherArm, otherArm}, Row{HandlingTarget::kAnchor, anchor}}) {
    weapon->handlingTarget = row.target;
    EXPECT_EQ(weapon->HandlingBody(), row.pushed);
  }
  weapon->handlingTarget = HandlingTarget::kArm;
  // With this set, the force in each step uses the direction read one step earlier, so a stick
  // input shows up as a push in the following step.
  weapon->handlingFromLastStep = true;
  // The world's step runs the weapon's own step, then the physics.
  auto worldStep = [&](rd::Vec2 input) {
    fighter->steeringStick()->SetDeviceInput(input);
    fighter->steeringStick()->IsTouching = true;
    world.FixedStep();
  };
  worldStep({0, 1});  // last step had no direction: no push yet
  EXPECT_NEAR(arm->velocity().y, 0, 1e-4);
  // The stick now points right, yet the arm must gain speed upwards only. Sideways speed here
  // would mean the current direction was used.
  worldStep({1, 0});  // pushed along last step's up
  EXPECT_GT(arm->velocity().y, 0);
  EXPECT_NEAR(arm->velocity().x, 0, 1e-4);
  EXPECT_NEAR(own->velocity().y, 0, 1e-4) << "the weapon itself is not pushed";
}

}  // namespace
}  // namespace game
