/*
 * Ties a falling arm to a fixed post with hinge and distance joints and follows where the arm
 * goes. A joint is set up first and built at the next step, so the tests run a step before they
 * expect it to be connected; disabling it cuts it at once. Whether a joint holds is read from the
 * arm's distance to the post at the origin, or from its height once it is free to fall.
 */
#include <gtest/gtest.h>

#include "engine/physics/distance_joint.h"
#include "engine/physics/hinge_joint.h"
#include "physics_fixture.h"

namespace rd {
namespace {

class JointTest : public PhysicsTest {
 protected:
  // A static post at the origin and a box hanging one unit to its right.
  void SetUp() override {
    post = world.CreateObject("Post");
    post->AddComponent<RigidBody>()->SetBodyType(BodyType::kStatic);
    post->AddComponent<CircleCollider>()->SetRadius(0.1f);
    arm = world.CreateObject("Arm");
    arm->transform.SetPosition({1, 0});
    armBody = arm->AddComponent<RigidBody>();
    // The rod is 1.8 long around x = 1, so it spans 0.1 to 1.9 and its near end just meets the
    // post's radius of 0.1.
    arm->AddComponent<BoxCollider>()->SetSize({1.8f, 0.2f});  // a rod reaching to the post
  }
  // The anchor is in the arm's own space: from the arm at (1, 0), an offset of (-1, 0) is the
  // origin, where the post stands.
  HingeJoint* Hinge() {
    auto* h = arm->AddComponent<HingeJoint>();
    h->SetConnectedBody(post->GetComponent<RigidBody>());
    h->SetAnchor({-1, 0});  // at the post
    return h;
  }
  // Distance from the post at the origin: about 1 while the hinge holds, and growing once the arm
  // falls free.
  float Reach() const { return armBody->position().Length(); }
  GameObject* post = nullptr;
  GameObject* arm = nullptr;
  RigidBody* armBody = nullptr;
};

TEST_F(JointTest, HingeMadeAtRunTimeHoldsAndCutLetsGo) {
  Step(5);
  HingeJoint* h = Hinge();
  EXPECT_FALSE(h->connected());  // made at the next step
  // Taken after five steps of free fall, so the hinge is measured against where it caught the arm
  // and not against a fixed 1.
  Vec2 start = armBody->position();
  Step(50);
  EXPECT_TRUE(h->connected());
  EXPECT_NEAR(Distance(armBody->position(), {0, 0}), Distance(start, {0, 0}), 0.02f);
  h->SetEnabled(false);
  EXPECT_FALSE(h->connected());
  Step(50);
  EXPECT_GT(Distance(armBody->position(), {0, 0}), Distance(start, {0, 0}) + 0.5f);
}

TEST_F(JointTest, DestroyingTheJointOrItsPartnerCutsIt) {
  HingeJoint* h = Hinge();
  Step();
  world.Destroy(h);
  Step(30);
  EXPECT_GT(Reach(), 1.5f);

  // The arm has been falling free, so it is put back at its starting place and stopped before the
  // next hinge is made.
  armBody->SetPosition({1, 0});
  armBody->SetVelocity({});
  HingeJoint* again = Hinge();
  Step();
  ASSERT_TRUE(again->connected());
  world.Destroy(post);
  Step();
  EXPECT_FALSE(again->connected());
  Step(30);
  // Held at 1 unit from the post, the arm could get no lower than -1, so anything below that shows
  // it is loose.
  EXPECT_LT(armBody->position().y, -1);
}

TEST_F(JointTest, LimitsBoundTheSwing) {
  HingeJoint* h = Hinge();
  h->SetUseLimits(true);
  // The larger angle is passed first on purpose; the two are sorted, so -20 becomes the lower
  // limit.
  h->SetLimits(10, -20);  // taken in order
  EXPECT_EQ(h->lowerAngle(), -20);
  for (int i = 0; i < 150; ++i) {
    Step();
    // Gravity turns the arm toward negative angles. The 3 degrees beyond the limit are slack for
    // the solver, checked at every step and not only at the end.
    EXPECT_GT(h->jointAngle(), -23);
  }
  EXPECT_NEAR(h->jointAngle(), -20, 1);
  h->SetUseLimits(false);
  Step(60);
  EXPECT_LT(h->jointAngle(), -45);
}

TEST_F(JointTest, MotorTurnsTheArm) {
  // Without gravity the arm puts no load on the motor, so 90 degrees per second for one second
  // should turn it by about 90.
  physics.SetGravity({0, 0});
  HingeJoint* h = Hinge();
  h->SetUseMotor(true);
  h->SetMotorSpeed(90);
  Step(50);  // one second
  EXPECT_NEAR(h->jointAngle(), 90, 5);
  EXPECT_NEAR(h->jointSpeed(), 90, 1);
}

TEST_F(JointTest, ReanchoringRemakesTheJoint) {
  physics.SetGravity({0, 0});
  HingeJoint* h = Hinge();
  Step();
  // With this off, the connected anchor stays at the post's centre while the arm's own anchor is
  // changed.
  h->SetAutoConfigureConnectedAnchor(false);
  h->SetConnectedAnchor({0, 0});
  h->SetAnchor({-0.5f, 0});  // the post now pulls the arm's middle-left point to itself
  Step(60);
  EXPECT_TRUE(h->connected());
  // The new anchor is half a unit from the arm's centre, so with that point on the post the centre
  // is 0.5 away, whatever the rotation.
  EXPECT_NEAR(Reach(), 0.5f, 0.05f);
}

// One joint connects a body to itself, the other sits on an object without a body. Each leaves one
// error that names its object, in the order the joints were added.
TEST_F(JointTest, BadJointsReportAndBuildNothing) {
  auto* self = arm->AddComponent<HingeJoint>();
  self->SetConnectedBody(armBody);
  GameObject* loose = world.CreateObject("Loose");
  auto* bodiless = loose->AddComponent<DistanceJoint>();
  Step();
  EXPECT_FALSE(self->connected());
  EXPECT_FALSE(bodiless->connected());
  ASSERT_EQ(physics.errors().size(), 2u);
  EXPECT_NE(physics.errors()[0].find("Arm"), std::string::npos);
  EXPECT_NE(physics.errors()[1].find("Loose"), std::string::npos);
}

TEST_F(JointTest, AJointWaitsForAConnectedBodyNotYetShown) {
  GameObject* weapon = world.CreateObject("Weapon");
  weapon->SetActive(false);  // a pooled object, never shown so far
  weapon->transform.SetPosition({2, 0});
  auto* weaponBody = weapon->AddComponent<RigidBody>();
  weapon->AddComponent<CircleCollider>()->SetRadius(0.1f);
  auto* h = arm->AddComponent<HingeJoint>();
  h->SetConnectedBody(weaponBody);
  Step(3);
  EXPECT_FALSE(h->connected());  // not pinned to the world meanwhile
  EXPECT_LT(armBody->position().y, -0.01f);
  weapon->SetActive(true);
  Step();
  EXPECT_TRUE(h->connected());
  // Waiting for a hidden partner is a normal state and reports no error.
  EXPECT_TRUE(physics.errors().empty());
}

TEST_F(JointTest, WithoutAConnectedBodyAJointHoldsOnToTheWorld) {
  auto* h = arm->AddComponent<HingeJoint>();
  Step(50);
  EXPECT_TRUE(h->connected());
  EXPECT_NEAR(armBody->position().y, 0, 1e-3f);
  // Without a partner the connected anchor is a point in the world, here the place where the arm
  // stood.
  EXPECT_EQ(h->connectedAnchor(), Vec2(1, 0));
}

TEST_F(JointTest, DistanceJointRodAndRope) {
  // Both rounds use the same arm, so position and speed are reset at the start and the old joint
  // is destroyed, with a step to finish it, at the end.
  for (bool rope : {false, true}) {
    armBody->SetPosition({1, 0});
    armBody->SetVelocity({});
    auto* d = arm->AddComponent<DistanceJoint>();
    d->SetConnectedBody(post->GetComponent<RigidBody>());
    d->SetMaxDistanceOnly(rope);
    Step();
    EXPECT_NEAR(d->distance(), 1, 1e-4f);
    // At speed 3, five steps of 0.02 cover 0.3 units. A rope lets the arm come in to about 0.7,
    // while a rod keeps it at 1.
    armBody->SetVelocity({-3, 0});  // toward the post
    Step(5);
    if (rope) {
      EXPECT_LT(d->currentDistance(), 0.9f);
    } else {
      EXPECT_NEAR(d->currentDistance(), 1, 0.02f);
    }
    Step(60);
    EXPECT_LE(d->currentDistance(), 1.02f);
    world.Destroy(d);
    Step();
  }
}

}  // namespace
}  // namespace rd
