/*
 * Lets bodies meet in small scenes and reads what ContactLog recorded on either side: how often an
 * event came, from which partner and with what details. The scenes then hide, disable or destroy
 * one of the partners, from outside or from within an event handler, and check which events still
 * arrive. Most use the world of the shared fixture, where a step both moves the bodies and hands
 * out the events it caused. Touching lists and point queries are read directly, without waiting
 * for an event.
 */
#include <gtest/gtest.h>

#include "physics_fixture.h"

namespace rd {
namespace {

using Kind = ContactKind;

TEST_F(PhysicsTest, CollisionIsDeliveredAfterTheStepWithItsDetails) {
  GameObject* ground = Ground();
  ground->tag = "sol";
  ground->SetLayer(10);
  // The radius is 0.5 and the ground's top is at 0, so a gap of 0.1 is left. The ball needs that
  // fall to arrive with the speed checked below.
  GameObject* ball = Ball("Ball", {0, 0.6f});
  auto* ballLog = ball->AddComponent<ContactLog>();
  auto* groundLog = ground->AddComponent<ContactLog>();
  Step(30);

  // Fatal, because the first entry is read right after.
  ASSERT_EQ(ballLog->Count(Kind::kCollisionEnter), 1);
  const auto& hit = ballLog->entries[0];
  EXPECT_TRUE(hit.inStep);
  // The step is over: the transform already shows where the body went.
  EXPECT_EQ(hit.ownPositionSeen, hit.bodyPositionSeen);
  // Lower than the start, so the position seen is that of the moved body and not an old one that
  // happens to match.
  EXPECT_LT(hit.ownPositionSeen.y, 0.6f);
  EXPECT_EQ(hit.other, "Ground");
  EXPECT_EQ(hit.collision.otherTag, "sol");
  EXPECT_EQ(hit.collision.otherLayer, 10);
  EXPECT_GE(hit.collision.pointCount, 1);
  EXPECT_NEAR(hit.collision.points[0].point.y, 0, 0.05f);
  EXPECT_LT(hit.collision.points[0].normal.y, -0.9f);   // from the ball toward the ground
  EXPECT_GT(hit.collision.relativeVelocity.y, 0.5f);    // the ground rises toward the falling ball

  // The ground gets the same collision from its own side: normal and relative velocity have the
  // opposite sign.
  ASSERT_EQ(groundLog->Count(Kind::kCollisionEnter), 1);
  EXPECT_EQ(groundLog->entries[0].other, "Ball");
  EXPECT_GT(groundLog->entries[0].collision.points[0].normal.y, 0.9f);
  EXPECT_LT(groundLog->entries[0].collision.relativeVelocity.y, -0.5f);
  EXPECT_EQ(ballLog->Count(Kind::kCollisionExit), 0);
}

// Each ball, when it lands, takes the other ball out of play; both land in the same step, so
// only the first event of the batch reaches a ball.
class Spoiler final : public Behaviour {
 public:
  // Must be set before the first landing, since the handler uses it without a null check.
  GameObject* victim = nullptr;
  bool destroy = false;
  void OnCollisionEnter(const Collision&) override {
    if (destroy) world().Destroy(victim);
    else victim->SetActive(false);
  }
};

// Runs once with hiding and once with destroying. Each round has a world of its own, so names and
// leftovers of the first cannot reach the second.
TEST_F(PhysicsTest, NoEventsForObjectsTakenOutByAnEarlierEventOfTheBatch) {
  for (bool destroy : {false, true}) {
    World w;
    PhysicsWorld::Install(w);
    GameObject* ground = w.CreateObject("Ground");
    ground->transform.SetPosition({0, -0.5f});
    ground->AddComponent<BoxCollider>()->SetSize({20, 1});
    GameObject* balls[2];
    for (int i = 0; i < 2; ++i) {
      balls[i] = w.CreateObject("Ball" + std::to_string(i));
      // Equal heights make both balls land in the same step, which puts their events in one batch.
      balls[i]->transform.SetPosition({i * 3.f, 0.7f});
      balls[i]->AddComponent<RigidBody>();
      balls[i]->AddComponent<CircleCollider>();
    }
    auto* groundLog = ground->AddComponent<ContactLog>();
    // A second loop is needed because each ball's victim is the other ball, and both must exist
    // first.
    for (int i = 0; i < 2; ++i) {
      auto* s = balls[i]->AddComponent<Spoiler>();
      s->victim = balls[1 - i];
      s->destroy = destroy;
    }
    // Stops at the frame of the first landing, so no later step can add events to the batch under
    // test.
    for (int i = 0; i < 30 && groundLog->Count(Kind::kCollisionEnter) == 0; ++i) w.Frame(0.02f);
    // Counts the balls still in play. The first event takes out the other ball, whose own event is
    // then dropped, which leaves 1; had both handlers run, each ball would have removed the other
    // and left 0.
    int landings = 0;
    for (GameObject* b : balls)
      if (w.Find(b == balls[0] ? "Ball0" : "Ball1", true) == b) landings += b->activeSelf() && !b->destroying();
    EXPECT_EQ(landings, 1) << (destroy ? "destroy" : "hide");
    // The ground still hears about both balls: it was not taken out.
    ASSERT_EQ(groundLog->Count(Kind::kCollisionEnter), 2);
    EXPECT_EQ(groundLog->entries[0].step, groundLog->entries[1].step);  // one batch
  }
}

TEST_F(PhysicsTest, ACollidersTouchingListFollowsItsContacts) {
  GameObject* ground = Ground(10);
  auto* floor = ground->GetComponent<BoxCollider>();
  GameObject* a = Ball("A", {0, 0.5f}, 0.5f, 8);
  Ball("B", {3, 0.5f}, 0.5f, 11);
  // Starts at height 6, too high to come down within five steps, so the floor must list two
  // colliders and not three.
  Ball("Away", {8, 6}, 0.5f, 11);
  Step(5);
  EXPECT_EQ(floor->TouchingColliders().size(), 2u);
  EXPECT_TRUE(floor->IsTouchingLayers(LayerBit(8)));
  EXPECT_FALSE(floor->IsTouchingLayers(LayerBit(12)));
  ASSERT_EQ(a->GetComponent<CircleCollider>()->TouchingColliders().size(), 1u);
  EXPECT_EQ(a->GetComponent<CircleCollider>()->TouchingColliders()[0], floor);
  a->SetActive(false);
  // No step has run since the ball was hidden, so the list has to drop it at once.
  EXPECT_FALSE(floor->IsTouchingLayers(LayerBit(8)));
}

// The zone reaches from -0.5 to 0.5, so a ball of radius 0.25 has left it once its centre is below
// -0.75. A hundred steps take it past -2, enough for one enter and one exit.
TEST_F(PhysicsTest, TriggersReportEnterAndExitButDoNotPush) {
  GameObject* zone = StaticBox("Zone", {0, 0}, {4, 1});
  zone->GetComponent<BoxCollider>()->SetTrigger(true);
  auto* zoneLog = zone->AddComponent<ContactLog>();
  GameObject* ball = Ball("Ball", {0, 2}, 0.25f);
  auto* ballLog = ball->AddComponent<ContactLog>();
  Step(100);
  EXPECT_LT(ball->transform.position().y, -2);  // fell through
  EXPECT_EQ(zoneLog->Count(Kind::kTriggerEnter), 1);
  EXPECT_EQ(zoneLog->Count(Kind::kTriggerExit), 1);
  EXPECT_EQ(ballLog->Count(Kind::kTriggerEnter), 1);
  EXPECT_EQ(ballLog->Count(Kind::kTriggerExit), 1);
  // Counts are not negative, so a sum of 0 means that both are 0.
  EXPECT_EQ(zoneLog->Count(Kind::kCollisionEnter) + ballLog->Count(Kind::kCollisionEnter), 0);
  EXPECT_TRUE(zone->GetComponent<BoxCollider>()->TouchingColliders().empty());
  // A trigger event carries no contact points, so handlers must not read the first one unchecked.
  EXPECT_EQ(ballLog->entries[0].collision.pointCount, 0);
}

TEST_F(PhysicsTest, SwitchingAColliderOffEndsItsContacts) {
  GameObject* ground = Ground();
  GameObject* ball = Ball("Ball", {0, 0.5f});
  auto* log = ball->AddComponent<ContactLog>();
  Step(10);
  ASSERT_EQ(log->Count(Kind::kCollisionEnter), 1);
  // Only the collider is switched off. The object lives on, so the exit that comes with the next
  // step can still name it.
  ground->GetComponent<BoxCollider>()->SetEnabled(false);
  Step();
  EXPECT_EQ(log->Count(Kind::kCollisionExit), 1);
  EXPECT_EQ(log->entries.back().other, "Ground");
}

TEST_F(PhysicsTest, APartnerDestroyedBetweenStepsSendsNoStaleEvent) {
  GameObject* ground = Ground();
  GameObject* ball = Ball("Ball", {0, 0.5f});
  auto* log = ball->AddComponent<ContactLog>();
  Step(10);
  ASSERT_EQ(log->entries.size(), 1u);
  float resting = ball->transform.position().y;
  world.Destroy(ground);  // gone at the end of this frame; its contact ends while it goes
  Step(10);
  // Still just the first enter: no exit is delivered for a partner that has been destroyed, unlike
  // one whose collider was only disabled.
  EXPECT_EQ(log->entries.size(), 1u);
  EXPECT_LT(ball->transform.position().y, resting - 0.1f);  // and the ball falls
}

TEST_F(PhysicsTest, HidingAnObjectDisablesItsBody) {
  Ground();
  GameObject* ball = Ball("Ball", {0, 3});
  ball->SetActive(false);
  Step(20);
  EXPECT_FALSE(ball->GetComponent<RigidBody>()->simulated());
  // An exact comparison works because a disabled body is not moved at all, and 3 has an exact
  // float value.
  EXPECT_EQ(ball->transform.position().y, 3);
  EXPECT_EQ(physics.OverlapPoint({0, 3}), nullptr);
  ball->SetActive(true);
  Step(20);
  EXPECT_LT(ball->transform.position().y, 3);
}

// The weapon has a body but no collider, the blade a collider but no body. One contact must reach
// both objects, and the entry on the weapon must name the blade's collider as the one that was
// hit.
TEST_F(PhysicsTest, BodyObjectHearsAboutItsChildColliders) {
  Ground();
  GameObject* body = world.CreateObject("Weapon");
  body->transform.SetPosition({0, 1});
  body->AddComponent<RigidBody>();
  auto* bodyLog = body->AddComponent<ContactLog>();
  GameObject* blade = world.CreateObject("Blade", body);
  // Puts the blade's centre at 0.5 and its lower edge at 0.25, so it starts clear of the ground
  // and falls onto it.
  blade->transform.SetLocalPosition({0, -0.5f});
  blade->AddComponent<BoxCollider>()->SetSize({0.2f, 0.5f});
  auto* bladeLog = blade->AddComponent<ContactLog>();
  Step(40);
  EXPECT_EQ(bladeLog->Count(Kind::kCollisionEnter), 1);
  EXPECT_EQ(bodyLog->Count(Kind::kCollisionEnter), 1);
  EXPECT_EQ(bodyLog->entries[0].collision.collider, blade->GetComponent<BoxCollider>());
}

TEST_F(PhysicsTest, AMultiFixtureColliderEntersOnce) {
  Ground();
  GameObject* o = world.CreateObject("Capsule");
  o->transform.SetPosition({0, 0.6f});
  o->transform.SetRotation(90);  // lying down: both end circles and the box touch
  o->AddComponent<RigidBody>();
  auto* c = o->AddComponent<CapsuleCollider>();
  c->SetSize({0.5f, 2});
  auto* log = o->AddComponent<ContactLog>();
  Step(40);
  // Three fixtures can each have a Box2D contact with the ground. They count as one touch, so
  // there is a single enter, and no exit while the capsule lies there.
  EXPECT_EQ(c->fixtures().size(), 3u);
  EXPECT_EQ(log->Count(Kind::kCollisionEnter), 1);
  EXPECT_EQ(log->Count(Kind::kCollisionExit), 0);
}

}  // namespace
}  // namespace rd
