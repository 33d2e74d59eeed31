// The grappling hook in the fighter's hands: the pull at every distance (never NaN, always
// towards the head, nothing once the hand is within recall reach), the shot only when home, the
// recall after a flight that sticks nowhere, sticking and dragging the hand, and the untagged
// touch that brings it home.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/line_renderer.h"
#include "game/core/layer.h"
#include "game/weapons/bow_thrown_ink/grapple.h"
#include "tests/unit/game_weapons/bow_thrown_ink_fixture.h"

namespace game {
namespace {

constexpr int kGrapple = 3;

TEST(GrapplePull, NeverNaNAndAlwaysTowardsTheHead) {
  struct Row {
    float distance;
    bool pulls;
  };
  const rd::Vec2 hand{1, 2};
  for (Row row : {Row{0, false}, Row{0.5f, false}, Row{1, false}, Row{2, false}, Row{3, true}, Row{12, true}}) {
    const rd::Vec2 head = hand + rd::Vec2{0.6f, -0.8f} * row.distance;
    const rd::Vec2 move = Grapple::PullStep(hand, head, 7, 0.02f);
    EXPECT_FALSE(std::isnan(move.x) || std::isnan(move.y)) << row.distance;
    EXPECT_EQ(move.Length() > 0, row.pulls) << row.distance;
    if (row.pulls) {
      EXPECT_GT(move.x * 0.6f - move.y * 0.8f, 0) << row.distance << ": towards the head";
      EXPECT_NEAR(move.Length(), 7 * std::log(row.distance) * 0.02f, 1e-4f) << row.distance;
    }
  }
}

class GrappleInHand : public testing::ArmedBlueFighter<Grapple> {
 protected:
  // The shot's reach is tuning: the tests fly the head with a shot of their own.
  GrappleInHand() : ArmedBlueFighter(kGrapple, 6), grapple(weapon) { grapple->shoot = 4.5f; }
  void Fire(rd::Vec2 aim) {
    grapple->Power = aim;
    grapple->DoAttack();
  }
  bool RopeShown() const { return grapple->filDuGrappin->enabled(); }
  Grapple* grapple = nullptr;
};

TEST_F(GrappleInHand, FiresOnlyWhenHomeAndComesBackAfter60StepsStuckNowhere) {
  EXPECT_TRUE(grapple->isGrab);
  EXPECT_FALSE(grapple->GrabShoot->activeSelf());
  Fire({0, 1});  // into the open sky
  EXPECT_FALSE(grapple->isGrab);
  EXPECT_TRUE(grapple->GrabShoot->activeSelf());
  EXPECT_TRUE(RopeShown());
  EXPECT_FALSE(grapple->gameObject().GetComponent<rd::Collider>()->enabled()) << "the resting claw is out";
  Steps(5);
  const rd::Vec2 flying = grapple->GrabShoot->transform.position();
  Fire({1, 0});
  Steps(1);
  EXPECT_GT(grapple->GrabShoot->transform.position().y, flying.y) << "a press while it flies does nothing";
  Steps(52);
  EXPECT_FALSE(grapple->isGrab);
  Steps(1);
  EXPECT_TRUE(grapple->isGrab) << "recalled 59 steps after the shot";
  EXPECT_FALSE(grapple->GrabShoot->activeSelf());
  EXPECT_FALSE(RopeShown());
  EXPECT_TRUE(grapple->gameObject().GetComponent<rd::Collider>()->enabled());
}

TEST_F(GrappleInHand, AStuckHeadDragsTheHandAndAnUntaggedTouchBringsItHome) {
  struct Row {
    const char* tag;
    int layer;
    bool sticks;
  };
  for (Row row : {Row{"mur", 0, true}, Row{"sol", 0, true}, Row{"membre", LayerNumber(Layer::RedFighter), true},
                  Row{"Untagged", 0, false}}) {
    Fire({0, 1});
    Steps(15);
    grapple->GrabShoot->GetComponent<rd::RigidBody>()->SetConstraints(rd::kFreezePosition);  // held where it struck
    const rd::Vec2 head = grapple->GrabShoot->transform.position();
    const float before = (grapple->bras->transform.position() - head).Length();
    grapple->HeadTouched(row.tag, row.layer);
    EXPECT_EQ(grapple->isGrab, !row.sticks) << row.tag;
    if (!row.sticks) continue;
    EXPECT_EQ(grapple->GrabCount, static_cast<int>(std::lround(grapple->Distance)) * Grapple::kPullStepsPerUnit) << row.tag;
    EXPECT_EQ(grapple->timeGrab, Grapple::kStuckSteps) << row.tag;
    Steps(10);
    EXPECT_TRUE(grapple->pulling()) << row.tag;
    EXPECT_LT((grapple->bras->transform.position() - head).Length(), before - 0.3f) << row.tag << ": the hand is drawn up";
    grapple->GrabShoot->GetComponent<rd::RigidBody>()->SetConstraints(rd::kFreezeNone);
    grapple->timeGrab = 2;
    Steps(1);
    ASSERT_TRUE(grapple->isGrab) << row.tag;
  }
}

}  // namespace
}  // namespace game
