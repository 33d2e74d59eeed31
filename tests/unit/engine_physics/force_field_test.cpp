/*
 * Places trigger circles that carry a force component and measures the speed they give to nearby
 * balls. Gravity is off, so a ball's speed comes from the field alone and an untouched ball can be
 * compared with exactly 0. The tests cover the layer mask, the falloff with distance, the angle in
 * object and world terms, and hidden fields.
 */
#include <gtest/gtest.h>

#include "engine/physics/area_force.h"
#include "engine/physics/point_force.h"
#include "physics_fixture.h"

namespace rd {
namespace {

class FieldTest : public PhysicsTest {
 protected:
  void SetUp() override { physics.SetGravity({0, 0}); }
  // The circle's radius is the reach of the field. It has to be a trigger, or balls placed inside
  // would be pushed out by the collision itself.
  template <class F>
  F* Field(Vec2 at, float radius) {
    GameObject* o = world.CreateObject("Field");
    o->transform.SetPosition(at);
    auto* c = o->AddComponent<CircleCollider>();
    c->SetRadius(radius);
    c->SetTrigger(true);
    return o->AddComponent<F>();
  }
};

TEST_F(FieldTest, PointForcePushesBodiesOfItsLayersOnly) {
  auto* field = Field<PointForce>({0, 0}, 2);
  field->forceMagnitude = 100;
  field->SetLayerMask(LayerBit(11));
  GameObject* red = Ball("Red", {1, 0}, 0.2f, 11);
  GameObject* blue = Ball("Blue", {-1, 0}, 0.2f, 8);
  // On the right layer but 5 units away, outside the radius of 2, so distance alone keeps it
  // still.
  GameObject* far = Ball("Far", {0, 5}, 0.2f, 11);
  Step(3);
  EXPECT_GT(red->GetComponent<RigidBody>()->velocity().x, 1);
  EXPECT_EQ(blue->GetComponent<RigidBody>()->velocity().x, 0);
  EXPECT_EQ(far->GetComponent<RigidBody>()->velocity().y, 0);
  // The survival remap: the same field now reacts to layer 8 instead.
  field->SetLayerMask(LayerBit(8));
  Step(2);
  // Blue stands at -1, so a push away from the centre gives it a negative speed.
  EXPECT_LT(blue->GetComponent<RigidBody>()->velocity().x, -1);
}

// One push is force times step time on a unit mass: 50 * 0.02 = 1. At 2 units the inverse linear
// mode halves that to 0.5 and the inverse squared mode leaves a quarter, 0.25.
TEST_F(FieldTest, NegativeStrengthPullsAndFalloffWeakensWithDistance) {
  struct Case {
    ForceFalloff mode;
    float magnitude;
    float expectedNear, expectedFar;  // x velocity after one push, at 1 and 2 units
  } cases[] = {
      {ForceFalloff::kConstant, 50, 1, 1},
      {ForceFalloff::kConstant, -50, -1, -1},
      {ForceFalloff::kInverseLinear, 50, 1, 0.5f},
      {ForceFalloff::kInverseSquared, 50, 1, 0.25f},
  };
  for (const Case& c : cases) {
    World w;
    PhysicsWorld::Install(w).SetGravity({0, 0});
    GameObject* f = w.CreateObject("Field");
    auto* area = f->AddComponent<CircleCollider>();
    area->SetRadius(3);
    area->SetTrigger(true);
    auto* field = f->AddComponent<PointForce>();
    field->forceMagnitude = c.magnitude;
    field->mode = c.mode;
    RigidBody* bodies[2];
    for (int i = 0; i < 2; ++i) {
      GameObject* o = w.CreateObject("Ball");
      // The balls stand at 1 and 2 units, both inside the radius of 3. The 0.01 sideways hardly
      // changes the second distance.
      o->transform.SetPosition({1.f + i, i * 0.01f});
      bodies[i] = o->AddComponent<RigidBody>();
      o->AddComponent<CircleCollider>()->SetRadius(0.1f);
    }
    w.Frame(0.02f);  // the overlap is found
    // Clears whatever speed the first frame gave, so that the next one shows exactly one push.
    for (RigidBody* b : bodies) b->SetVelocity({});
    w.Frame(0.02f);  // one push of F * dt on a unit mass
    EXPECT_NEAR(bodies[0]->velocity().x, c.expectedNear, 0.01f);
    EXPECT_NEAR(bodies[1]->velocity().x, c.expectedFar, 0.01f);
  }
}

TEST_F(FieldTest, AreaForcePushesAlongItsAngle) {
  auto* field = Field<AreaForce>({0, 0}, 2);
  field->forceMagnitude = 50;
  field->forceAngle = 90;
  // The force angle adds to the object's rotation: 90 + 90 = 180 degrees, which points along
  // negative x.
  field->transform().SetRotation(90);  // the object's own up is the world's left
  RigidBody* b = Ball("Ball", {0.5f, 0}, 0.2f)->GetComponent<RigidBody>();
  Step(2);
  EXPECT_LT(b->velocity().x, -0.5f);
  EXPECT_NEAR(b->velocity().y, 0, 1e-3f);
  // Now the rotation is left out, and 90 degrees alone means straight up.
  field->useGlobalAngle = true;
  b->SetVelocity({});
  Step();
  EXPECT_NEAR(b->velocity().x, 0, 1e-3f);
  EXPECT_GT(b->velocity().y, 0.5f);
}

TEST_F(FieldTest, AHiddenFieldDoesNothing) {
  auto* field = Field<PointForce>({0, 0}, 2);
  field->forceMagnitude = 100;
  field->gameObject().SetActive(false);
  RigidBody* b = Ball("Ball", {1, 0}, 0.2f)->GetComponent<RigidBody>();
  Step(3);
  // The ball is well inside the radius, so only the hidden state of the field can keep its speed
  // at exactly 0.
  EXPECT_EQ(b->velocity().x, 0);
}

}  // namespace
}  // namespace rd
