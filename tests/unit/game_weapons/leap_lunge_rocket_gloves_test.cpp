// The boxing gloves in both hands: the pair led by the steering hand's glove, the rush along the
// aim, the two rocket fists fired and called back while the gloves are gone, the gloves' shade,
// a move started twice ending with both gloves back, and the countdown no use lifts.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/sprite_renderer.h"
#include "game/core/game_parameter.h"
#include "game/weapons/leap_lunge_rocket/rocket_fist.h"
#include "game/weapons/leap_lunge_rocket/rocket_gloves.h"
#include "tests/unit/game_weapons/leap_lunge_rocket_fixture.h"

namespace game {
namespace {

constexpr int kGloves = 9;

class GlovesInHands : public testing::ArmedPair {
 protected:
  RocketGlove* ArmGloves(bool isBlue) {
    if (!Arm(isBlue, kGloves) || !held.first || !held.second) return nullptr;
    return held.first->GetComponent<RocketGlove>();
  }
  static bool Shown(rd::GameObject& glove) {
    for (rd::Collider* c : glove.GetComponents<rd::Collider>())
      if (!c->enabled()) return false;
    return glove.GetComponentInChildren<rd::SpriteRenderer>()->enabled();
  }
  static rd::Color Shade(rd::GameObject& glove) { return glove.GetComponentInChildren<rd::SpriteRenderer>()->color; }
  static bool Flying(const rd::Handle<rd::GameObject>& fist) { return fist && fist->activeInHierarchy(); }
};

TEST_F(GlovesInHands, TheSteeringHandsGloveLeadsAndOwnsTheFists) {
  RocketGlove* lead = ArmGloves(true);
  ASSERT_TRUE(lead);
  RocketGlove* partner = held.second->GetComponent<RocketGlove>();
  ASSERT_TRUE(partner);
  EXPECT_TRUE(lead->leads());
  EXPECT_FALSE(partner->leads());
  EXPECT_EQ(lead->AutreGloves.get(), held.second);
  EXPECT_TRUE(lead->PunchJet1 && lead->PunchJet2);
  EXPECT_FALSE(Flying(lead->PunchJet1) || Flying(lead->PunchJet2)) << "the fists wait hidden";
  // The attack button presses both: one move, the leader's.
  Steps(120);
  lead->DoAttack();
  partner->DoAttack();
  EXPECT_EQ(lead->UltTime, RocketGlove::kUltSteps);
  EXPECT_EQ(partner->UltTime, 0);
}

// Rush for 29 steps (jets burning until the fists go), fists out on the 31st step with both
// gloves gone, gloves back on the 70th, dark from the use until the cool-down ends on the 240th.
class GlovesOnEachSide : public GlovesInHands, public ::testing::WithParamInterface<bool> {};

TEST_P(GlovesOnEachSide, RushFireFistsAndComeBackByKeyStep) {
  const bool isBlue = GetParam();
  RocketGlove* lead = ArmGloves(isBlue);
  ASSERT_TRUE(lead);
  rd::GameObject& other = *held.second;
  const float facing = isBlue ? 1.f : -1.f;
  Aim({facing, 0});
  Steps(30);
  const float before = Torso(isBlue)->position().x;
  lead->DoAttack();
  struct Key {
    int step;
    bool jets, gloves, fists, dark;
  };
  int done = 0;
  for (Key key : {Key{1, true, true, false, true}, Key{29, true, true, false, true}, Key{30, true, true, false, true},
                  Key{31, false, false, true, true}, Key{69, false, false, true, true},
                  Key{70, false, true, false, true}, Key{239, false, true, false, true},
                  Key{240, false, true, false, false}}) {
    for (; done < key.step; ++done) world.FixedStep();
    SCOPED_TRACE(::testing::Message() << "step " << key.step);
    EXPECT_EQ(lead->Propulse1->activeSelf(), key.jets);
    EXPECT_EQ(lead->Propulse2->activeSelf(), key.jets);
    EXPECT_EQ(Shown(lead->gameObject()), key.gloves);
    EXPECT_EQ(Shown(other), key.gloves);
    if (key.step != 69) {  // by then a fist may be home already
      EXPECT_EQ(Flying(lead->PunchJet1), key.fists);
      EXPECT_EQ(Flying(lead->PunchJet2), key.fists);
    }
    EXPECT_EQ(Shade(lead->gameObject()).r, key.dark ? 0.f : 1.f);
    EXPECT_EQ(Shade(other).r, key.dark ? 0.f : 1.f);
    if (key.step == 29) {
      EXPECT_GT((Torso(isBlue)->position().x - before) * facing, 0.3f) << "the gloves drag the fighter along";
    }
    if (key.step == 31) {
      auto* fist = lead->PunchJet1->GetComponent<rd::RigidBody>();
      EXPECT_GT(fist->velocity().x * facing, 10) << "fired along the aim";
      EXPECT_NEAR(fist->rotation(), isBlue ? 90 : 270, 0.5f) << "knuckles first";
    }
  }
}

INSTANTIATE_TEST_SUITE_P(BlueAndRed, GlovesOnEachSide, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& side) { return side.param ? "blue" : "red"; });

// Out along the aim, then home at a steady speed, hiding when it reaches the glove.
TEST_F(GlovesInHands, AFistFliesOutThenHomesOnItsGlove) {
  RocketGlove* lead = ArmGloves(true);
  ASSERT_TRUE(lead);
  RocketFist* fist = lead->PunchJet1->GetComponent<RocketFist>();
  ASSERT_TRUE(fist);
  rd::GameObject* home = world.CreateObject("Home");
  home->transform.SetPosition({0, 3});
  fist->Launch(*home, {0, 3}, 90, {25, 0});
  float farthest = 0;
  for (int step = 1; step <= fist->outSteps; ++step) {
    world.FixedStep();
    farthest = std::max(farthest, fist->gameObject().transform.position().x);
  }
  EXPECT_GT(farthest, 2) << "out on the launch";
  int back = 0;
  while (fist->flying() && back < 200) {
    world.FixedStep();
    ++back;
  }
  EXPECT_FALSE(fist->flying());
  EXPECT_NEAR(back * world.time().fixedDeltaTime * fist->returnSpeed, farthest, 1.5f) << "straight home";
}

// The first thing a fist meets in a flight bursts its blast there; a second touch of the same
// flight does not, the next flight may again.
TEST_F(GlovesInHands, AFistBurstsOnceAFlight) {
  RocketGlove* lead = ArmGloves(true);
  ASSERT_TRUE(lead);
  RocketFist* fist = lead->PunchJet1->GetComponent<RocketFist>();
  ASSERT_TRUE(fist && fist->blast);
  rd::GameObject* home = world.CreateObject("Home");
  rd::Collision touch;
  touch.other = world.CreateObject("Wall");
  touch.otherTag = "mur";
  struct Row {
    bool relaunch;
    bool bursts;
  };
  for (Row row : {Row{true, true}, Row{false, false}, Row{true, true}}) {
    SCOPED_TRACE(row.relaunch ? "new flight" : "same flight");
    if (row.relaunch) fist->Launch(*home, {0, 3}, 90, {25, 0});
    fist->blast->SetActive(false);
    fist->OnTriggerEnter(touch);
    EXPECT_EQ(fist->blast->activeSelf(), row.bursts);
    if (row.bursts) {
      EXPECT_NEAR((fist->blast->transform.position() - fist->gameObject().transform.position()).Length(), 0, 1e-4);
    }
  }
}

// Gesture then attack key, the second start early, while the gloves are gone, or on their last
// step away: whatever the order, both gloves end shown, solid, light, with the fists in.
TEST_F(GlovesInHands, AMoveStartedTwiceEndsWithBothGlovesBack) {
  const ControlVersion saved = GameParameter::controlVersion;
  GameParameter::controlVersion = ControlVersion::OneHand;
  RocketGlove* lead = ArmGloves(true);
  ASSERT_TRUE(lead);
  for (int second : {10, 45, 69}) {
    SCOPED_TRACE(::testing::Message() << "attack key " << second << " steps after the gesture");
    lead->Cooldown = 0;
    lead->gesture.directionChosen = true;
    world.FixedStep();
    ASSERT_EQ(lead->UltTime, RocketGlove::kUltSteps - 1) << "the gesture fired";
    Steps(second - 1);
    lead->DoAttack();
    Steps(RocketGlove::kCooldown + 1);
    EXPECT_TRUE(Shown(lead->gameObject()));
    EXPECT_TRUE(Shown(*held.second));
    EXPECT_EQ(Shade(*held.second).r, 1.f);
    EXPECT_FALSE(Flying(lead->PunchJet1) || Flying(lead->PunchJet2));
    EXPECT_FALSE(lead->Propulse1->activeSelf());
  }
  GameParameter::controlVersion = saved;
}

// During the countdown neither the gesture nor the button moves anything, and the other hand
// does not follow the stick: the held torso stays where it is.
TEST_F(GlovesInHands, TheCountdownFreezeHolds) {
  RocketGlove* lead = ArmGloves(true);
  ASSERT_TRUE(lead);
  Steps(120);
  manager->gameState = GameState::CountDown;
  Torso(true)->SetConstraints(rd::kFreezeAll);
  const rd::Vec2 torso = Torso(true)->position();
  Aim({1, 0});
  Steps(5);
  controller->ColTime = 50;
  lead->DoAttack();
  Aim({0, 0});  // the release gesture
  Steps(100);
  EXPECT_EQ(lead->UltTime, 0);
  EXPECT_FALSE(Flying(lead->PunchJet1));
  EXPECT_EQ(Torso(true)->constraints(), rd::kFreezeAll);
  EXPECT_EQ(Torso(true)->position(), torso);
}

}  // namespace
}  // namespace game
