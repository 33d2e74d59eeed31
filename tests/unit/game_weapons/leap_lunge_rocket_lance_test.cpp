// The lance in a fighter's hand: the grip slides out and back along the shaft for 70 steps, one
// stroke sound each forward stroke, the turn held; then the grip rests and the lance turns again.
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/physics/hinge_joint.h"
#include "engine/physics/rigid_body.h"
#include "game/weapons/attach_weapon.h"
#include "game/weapons/leap_lunge_rocket/lance.h"
#include "tests/support/two_fighters.h"

namespace game {
namespace {

using testing::TwoFighters;

// Fixture that gives the blue fighter weapon 20 on flat ground, with red standing opposite. The
// frame runs after the weapon is attached and before the Lance is looked up. The pointer stays
// null when attaching fails, so each test asserts it first.
class LanceInHand : public TwoFighters {
 protected:
  LanceInHand() {
    Ground();
    blue = Spawn("fighter_blue.json", {-2, 0.6f});
    Spawn("fighter_red.json", {2, 0.6f});
    rd::GameObject* weapon = AttachWeapon(world, blue, 20);
    world.Frame(0);
    lance = weapon ? weapon->GetComponent<Lance>() : nullptr;
  }
  rd::GameObject* blue = nullptr;
  Lance* lance = nullptr;
};

TEST_F(LanceInHand, StabsOutAndBackForSeventyStepsThenRests) {
  ASSERT_TRUE(lance);
  rd::RigidBody* body = lance->rb.get();
  rd::HingeJoint* joint = lance->JointManche.get();
  ASSERT_TRUE(body && joint);
  struct Row {
    float startGrip;
    bool firstStrokeBack;
  };
  // From the rest grip the first stroke must raise the grip; from 0.7 it must lower it. The second
  // row reuses the same lance, so it depends on the first thrust having fully ended.
  for (Row row : {Row{Lance::kRestGrip, false}, Row{0.7f, true}}) {
    SCOPED_TRACE(::testing::Message() << "from grip " << row.startGrip);
    lance->grip = row.startGrip;
    lance->DoAttack();
    EXPECT_TRUE(body->freezeRotation());
    float before = lance->grip;
    int forwardStrokes = 0, turns = 0;
    bool wasBack = false;
    for (int step = 1; step <= 70; ++step) {
      world.FixedStep();
      // A grip that did not change counts as forward here, since only a fall counts as back.
      bool back = lance->grip < before;
      if (step == 1) {
        EXPECT_EQ(back, row.firstStrokeBack);
      }
      // Step 1 has no earlier direction to compare with, so it can't be a turn, but it can open a
      // forward stroke. Forward, back, forward, back gives 3 turns and 2 forward strokes, which
      // just meets both minimums below.
      if (step > 1 && back != wasBack) ++turns;
      if (!back && (step == 1 || wasBack)) ++forwardStrokes;
      wasBack = back;
      before = lance->grip;
      // The grip may pass either end by up to one NewAnchorSpeed before it turns round.
      EXPECT_LE(lance->grip, Lance::kFarGrip + lance->NewAnchorSpeed);
      EXPECT_GE(lance->grip, Lance::kRestGrip - lance->NewAnchorSpeed);
      EXPECT_FLOAT_EQ(joint->anchor().y, Lance::kRestGrip - lance->grip) << "the anchor follows the grip";
      // Step 70 is left out because the thrust ends on it; the turn is checked as free after the
      // loop.
      if (step < 70) {
        EXPECT_TRUE(body->freezeRotation()) << step;
      }
    }
    EXPECT_GE(turns, 3) << "back and forth, not one push";
    EXPECT_GE(forwardStrokes, 2);
    EXPECT_FLOAT_EQ(lance->grip, Lance::kRestGrip) << "at rest after 70 steps";
    EXPECT_FALSE(body->freezeRotation());
    for (int step = 0; step < 140; ++step) world.FixedStep();
    EXPECT_FLOAT_EQ(lance->grip, Lance::kRestGrip) << "no stroke outside a thrust";
  }
}

TEST_F(LanceInHand, TheCountdownFreezeHolds) {
  ASSERT_TRUE(lance);
  manager->gameState = GameState::CountDown;
  rd::RigidBody* torso = blue->FindDeep("Corps")->GetComponent<rd::RigidBody>();
  // The freeze is set by hand, as a countdown would hold the torso. The 100 steps outlast a
  // 70-step thrust, so a freeze lifted at its start or its end would both show.
  torso->SetConstraints(rd::kFreezeAll);
  const rd::Vec2 at = torso->position();
  lance->DoAttack();
  for (int step = 0; step < 100; ++step) world.FixedStep();
  EXPECT_EQ(torso->constraints(), rd::kFreezeAll);
  EXPECT_EQ(torso->position(), at);
  EXPECT_FLOAT_EQ(lance->grip, Lance::kRestGrip);
}

}  // namespace
}  // namespace game
