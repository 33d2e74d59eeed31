/*
 * Exercises a rigid body through its public calls and checks the motion that results, from
 * constraints, mass and forces to moves, teleports, sleep and type changes. Tests take a ball from
 * the Body helper, change it, advance the world with Step and compare position, rotation or
 * velocity with values worked out by hand. Some results must show at once and others only after a
 * step, so where a Step stands between a call and its check is part of what is tested. The
 * constraint test builds its own worlds and runs frames directly.
 */
#include <gtest/gtest.h>

#include "physics_fixture.h"

namespace rd {
namespace {

class BodyTest : public PhysicsTest {
 protected:
  // The type is set after the ball exists, so a kinematic body here has also gone through a type
  // change.
  RigidBody* Body(Vec2 at = {0, 5}, BodyType type = BodyType::kDynamic) {
    GameObject* o = Ball("Body", at);
    auto* b = o->GetComponent<RigidBody>();
    b->SetBodyType(type);
    return b;
  }
  float dt() const { return world.time().fixedDeltaTime; }
};

TEST_F(BodyTest, FrozenAxesHoldAndSavedConstraintsComeBack) {
  struct Case {
    int constraints;
    bool xHeld, yHeld, turnHeld;
  } cases[] = {
      {kFreezeAll, true, true, true},
      {kFreezePositionX, true, false, false},
      {kFreezePositionY, false, true, false},
      {kFreezeRotation, false, false, true},
  };
  for (const Case& c : cases) {
    // A world per case, so bodies of earlier cases cannot touch this one.
    World w;
    PhysicsWorld::Install(w);
    GameObject* o = w.CreateObject("Body");
    o->transform.SetPosition({0, 5});
    auto* b = o->AddComponent<RigidBody>();
    o->AddComponent<BoxCollider>();
    b->SetConstraints(c.constraints);
    // Motion is asked for after the constraints are set, so a frozen axis has to resist later
    // calls as well.
    b->SetVelocity({3, 2});
    b->SetAngularVelocity(90);
    // The point lies 0.5 to the right of the centre, so an upward push there also has a turning
    // effect.
    b->AddImpulseAtPosition({0, 1}, {0.5f, 5});  // would also spin it
    for (int i = 0; i < 25; ++i) w.Frame(0.02f);
    Vec2 p = o->transform.position();
    // Both directions are tested: a held axis may not move even by a rounding error, and a free
    // one must have moved.
    EXPECT_EQ(p.x == 0, c.xHeld) << c.constraints;
    EXPECT_EQ(p.y == 5, c.yHeld) << c.constraints;
    EXPECT_EQ(o->transform.rotation() == 0, c.turnHeld) << c.constraints;

    int saved = b->constraints();
    // Lets the body drift for five frames, so the restored constraints must hold it at its new
    // place and not at the starting one.
    b->SetConstraints(kFreezeNone);
    for (int i = 0; i < 5; ++i) w.Frame(0.02f);
    b->SetConstraints(saved);
    Vec2 heldAt = b->position();
    for (int i = 0; i < 10; ++i) w.Frame(0.02f);
    if (c.xHeld) {
      EXPECT_EQ(b->position().x, heldAt.x) << c.constraints;
    }
    if (c.yHeld) {
      EXPECT_EQ(b->position().y, heldAt.y) << c.constraints;
    }
    EXPECT_EQ(b->constraints(), c.constraints);
  }
}

TEST_F(BodyTest, FreezingRotationKeepsTheChosenMass) {
  RigidBody* b = Body();
  b->SetMass(3);
  // Box2D recomputes a body's mass from its fixtures when fixed rotation is switched, so the
  // chosen 3 has to survive both switches.
  b->SetFreezeRotation(true);
  EXPECT_FLOAT_EQ(b->mass(), 3);
  b->SetFreezeRotation(false);
  EXPECT_FLOAT_EQ(b->mass(), 3);
}

TEST_F(BodyTest, MoveToReachesTheTargetInOneStep) {
  struct Case {
    BodyType type;
    float drag;
  } cases[] = {{BodyType::kDynamic, 0}, {BodyType::kDynamic, 5}, {BodyType::kKinematic, 0}};
  for (const Case& c : cases) {
    RigidBody* b = Body({0, 5}, c.type);
    b->SetDrag(c.drag);
    b->SetVelocity({1, 0});
    Step();
    // Taken after one step, so for the dynamic bodies it already includes gravity. The same value
    // is expected after the move, which means the move step itself adds no gravity or drag to it.
    Vec2 before = b->velocity();
    Vec2 target = b->position() + Vec2{0.3f, -0.2f};
    // To cover 0.3 in a step of 0.02 s the body needs a speed of 15, and a drag of 5 must not make
    // it fall short.
    b->MovePosition(target);
    b->MoveRotation(30);
    Step();
    EXPECT_NEAR(b->position().x, target.x, 1e-4f);
    EXPECT_NEAR(b->position().y, target.y, 1e-4f);
    EXPECT_NEAR(b->rotation(), 30, 1e-2f);
    EXPECT_EQ(b->transform().position(), b->position());
    // The move overrode the velocity for one step only.
    EXPECT_NEAR(b->velocity().x, before.x, 1e-4f);
    EXPECT_NEAR(b->velocity().y, before.y, 1e-4f);
    EXPECT_FLOAT_EQ(b->drag(), c.drag);
    // Destroyed and stepped once before the next case puts its body at the same spot.
    world.Destroy(&b->gameObject());
    Step();
  }
}

TEST_F(BodyTest, MoveToFollowsAChangedStepLength) {
  world.time().fixedDeltaTime = 0.005f;  // slow motion
  RigidBody* b = Body();
  Vec2 target{1, 5};
  // Covering 1 unit in 0.005 s takes a speed of 200. A speed worked out for a 0.02 s step would be
  // 50 and would end at x 0.25.
  b->MovePosition(target);
  Step();
  EXPECT_NEAR(b->position().x, 1, 1e-4f);
  EXPECT_FLOAT_EQ(physics.stepLength(), 0.005f);
}

TEST_F(BodyTest, ForcesActOverTheStepImpulsesAtOnce) {
  physics.SetGravity({0, 0});
  RigidBody* b = Body();
  b->SetMass(2);
  b->AddForce({10, 0});
  Step();
  // Force times step over mass: with a step of 0.02 s that is 10 * 0.02 / 2 = 0.1.
  EXPECT_NEAR(b->velocity().x, 10 * dt() / 2, 1e-5f);
  Step();  // forces do not carry over
  EXPECT_NEAR(b->velocity().x, 10 * dt() / 2, 1e-5f);
  b->AddImpulse({10, 0});
  // No step in between: the impulse adds 10 / 2 = 5 to the velocity immediately.
  EXPECT_NEAR(b->velocity().x, 10 * dt() / 2 + 5, 1e-5f);
  b->SetRotation(90);
  b->SetVelocity({});
  b->AddRelativeImpulse({2, 0});  // its own right is the world's up
  EXPECT_NEAR(b->velocity().x, 0, 1e-5f);
  EXPECT_NEAR(b->velocity().y, 1, 1e-5f);
}

TEST_F(BodyTest, ChosenMassIsSpreadOverAllItsColliders) {
  RigidBody* b = Body();
  GameObject* arm = world.CreateObject("Arm", &b->gameObject());
  arm->transform.SetLocalPosition({1, 0});
  // The arm has no rigid body of its own, so its box counts towards the parent's body.
  arm->AddComponent<BoxCollider>();
  b->SetMass(4);
  EXPECT_FLOAT_EQ(b->mass(), 4);
  // At equal density the centre lies 1 / (0.785 + 1), about 0.56, to the right, well past the
  // limit of 0.1.
  EXPECT_GT(b->worldCenterOfMass().x, 0.1f);  // the arm pulls the centre over
  b->SetUseAutoMass(true);
  EXPECT_NEAR(b->mass(), kPi * 0.25f + 1, 1e-3f);  // density 1: circle r 0.5 plus unit box
}

TEST_F(BodyTest, TransformFollowsTheBodyAndMovingItTeleports) {
  RigidBody* b = Body();
  Step(10);
  EXPECT_LT(b->transform().position().y, 5);
  EXPECT_EQ(b->transform().position(), b->position());
  b->SetVelocity({0, -3});
  b->transform().SetPosition({7, 8});
  // Read without a step: setting the transform moves the body at once.
  EXPECT_EQ(b->position(), Vec2(7, 8));
  EXPECT_NEAR(b->velocity().y, -3, 1e-5f);  // a teleport keeps the velocity
  b->transform().SetRotation(45);
  EXPECT_NEAR(b->rotation(), 45, 1e-4f);
}

TEST_F(BodyTest, NestedBodiesEachEndWhereTheirBodyIs) {
  RigidBody* parent = Body({0, 5});
  GameObject* child = world.CreateObject("Child", &parent->gameObject());
  child->transform.SetLocalPosition({2, 0});
  auto* childBody = child->AddComponent<RigidBody>();
  child->AddComponent<CircleCollider>();
  // The turning parent would swing the child's transform along with it. The child must still end
  // where its own body is, so its transform has to follow that body and not the hierarchy.
  parent->SetAngularVelocity(90);
  childBody->SetVelocity({0, 4});
  Step(10);
  EXPECT_NEAR(child->transform.position().x, childBody->position().x, 1e-4f);
  EXPECT_NEAR(child->transform.position().y, childBody->position().y, 1e-4f);
  EXPECT_NEAR(parent->transform().position().y, parent->position().y, 1e-4f);
}

TEST_F(BodyTest, SleepsAndWakes) {
  RigidBody* b = Body();
  b->Sleep();
  EXPECT_TRUE(b->IsSleeping());
  Step(10);
  // Exact, because a sleeping body is not integrated and gravity leaves it alone.
  EXPECT_EQ(b->position().y, 5);
  b->AddImpulse({0, 1});
  EXPECT_TRUE(b->IsAwake());
  b->SetSleepMode(SleepMode::kNeverSleep);
  b->Sleep();  // refused by Box2D for a body that may not sleep
  Step();
  // One step lifts it only a little: it must have left 5 but stay under 5.1.
  EXPECT_LT(b->position().y, 5.1f);
  EXPECT_NE(b->position().y, 5);
}

TEST_F(BodyTest, ABodyTypeChangeTakesEffect) {
  RigidBody* b = Body();
  b->SetBodyType(BodyType::kStatic);
  Step(10);
  EXPECT_EQ(b->position().y, 5);
  b->SetBodyType(BodyType::kDynamic);
  // The body must fall again without being woken by hand after its static spell.
  Step(10);
  EXPECT_LT(b->position().y, 5);
}

}  // namespace
}  // namespace rd
