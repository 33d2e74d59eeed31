/*
 * Builds colliders on objects, changes their scale, shape or parent bodies, and looks at the Box2D
 * fixtures that result. The world tests use the shared fixture and run a step where a change or a
 * destruction has to take effect first; queries and fixture lists then show whether the shape is
 * right and on the right body. The shape checks need no world: CheckPolygon and CheckChain return
 * an empty string for a good shape and the reason for a bad one, and SetPoints reports in the same
 * way.
 */
#include <gtest/gtest.h>

#include <box2d/box2d.h>

#include <cmath>
#include <functional>

#include "engine/physics/edge_collider.h"
#include "engine/physics/polygon_collider.h"
#include "physics_fixture.h"

namespace rd {
namespace {

// The smallest extent of a collider's fixtures, from their bounding boxes.
float SmallestExtent(const Collider& c) {
  // With no fixtures this stays infinite and would pass a lower bound, so the caller first asserts
  // that the list is not empty.
  float least = INFINITY;
  for (b2Fixture* f : c.fixtures()) {
    const b2AABB& box = f->GetAABB(0);
    b2Vec2 size = box.upperBound - box.lowerBound;
    // The longer side of each box counts, as a thin fixture such as an edge has next to no extent
    // across its length: a box of 2 by 0.01 counts as 2.
    least = std::min(least, std::max(size.x, size.y));
  }
  return least;
}

// Pairs a label with a function that adds one kind of collider, returned as the base type so that
// one loop can treat the kinds alike.
struct ColliderKind {
  const char* name;
  std::function<Collider*(GameObject&)> add;
};

const ColliderKind kKinds[] = {
    {"box", [](GameObject& o) -> Collider* { return o.AddComponent<BoxCollider>(); }},
    {"circle", [](GameObject& o) -> Collider* { return o.AddComponent<CircleCollider>(); }},
    {"capsule", [](GameObject& o) -> Collider* { return o.AddComponent<CapsuleCollider>(); }},
    {"small polygon",
     [](GameObject& o) -> Collider* {
       auto* p = o.AddComponent<PolygonCollider>();
       // The fatal ASSERT_EQ would not compile here, since it returns without a value and this
       // lambda returns a pointer.
       EXPECT_EQ(p->SetPoints({{0, 0}, {0.02f, 0}, {0.02f, 0.02f}}), "");
       return p;
     }},
    {"edge", [](GameObject& o) -> Collider* { return o.AddComponent<EdgeCollider>(); }},
};

// One object goes through the scales in turn, so each rebuild starts from what the previous scale
// left behind. This runs both without a body and with one on the same object.
TEST_F(PhysicsTest, TinyAndOddScalesRebuildAtTheMinimumSize) {
  const Vec2 scales[] = {{0, 0}, {1e-7f, 1e-7f}, {-1e-5f, 3}, {0, 1}, {NAN, 1}, {INFINITY, 1}};
  for (const ColliderKind& kind : kKinds) {
    for (bool onBody : {false, true}) {
      GameObject* o = world.CreateObject(kind.name);
      if (onBody) o->AddComponent<RigidBody>();
      Collider* c = kind.add(*o);
      for (Vec2 s : scales) {
        o->transform.SetLocalScale(s);
        Step();
        SCOPED_TRACE(std::string(kind.name) + " at scale " + std::to_string(s.x) + "," + std::to_string(s.y));
        // The step has already run by now, so NaN and infinity are tried too; only the size checks
        // are skipped for them.
        if (!std::isfinite(s.x)) continue;  // refused or clamped, but never an abort
        ASSERT_FALSE(c->fixtures().empty()) << c->error();
        EXPECT_GE(SmallestExtent(*c), kMinShapeSize * 0.99f);
      }
      // The last scale tried was infinite, so this shows that a bad value does not keep the
      // collider from getting fixtures again.
      o->transform.SetLocalScale({2, 2});
      Step();
      EXPECT_FALSE(c->fixtures().empty());
      world.Destroy(o);
      Step();
    }
  }
}

TEST_F(PhysicsTest, ScalingKeepsContactsWithoutNewEvents) {
  GameObject* ground = Ground();
  GameObject* ball = Ball("Ball", {0, 0.5f});
  auto* log = ball->AddComponent<ContactLog>();
  Step(10);
  ASSERT_EQ(log->entries.size(), 1u);
  // The ground is 20 wide, so 1.2 moves its right edge from 10 to 12, past the 11.5 probed below.
  // Its height keeps scale 1, so its top stays at 0.
  ground->transform.SetLocalScale({1.2f, 1});
  ball->transform.SetLocalScale({1.1f, 1.1f});
  Step(3);
  // Counting entries of every kind also catches an exit followed by a second enter.
  EXPECT_EQ(log->entries.size(), 1u);
  // The wider ground really is wider.
  EXPECT_NE(physics.OverlapPoint({11.5f, -0.5f}), nullptr);
}

// Each reason is a fragment looked for in the returned text. The nine points lie around a circle,
// so only their number is wrong, and the three points in a line must be reported as having no
// area, though they would fit "in a line" as well.
TEST(ShapeChecks, BadPolygonsAreRefusedWithAReason) {
  struct Case {
    const char* what;
    std::vector<Vec2> points;
    const char* reason;
  } cases[] = {
      {"two points", {{0, 0}, {1, 0}}, "3 to 8"},
      {"nine points", {{1, 0}, {0.77f, 0.64f}, {0.17f, 0.98f}, {-0.5f, 0.87f}, {-0.94f, 0.34f}, {-0.94f, -0.34f}, {-0.5f, -0.87f}, {0.17f, -0.98f}, {0.77f, -0.64f}}, "3 to 8"},
      {"all in a line", {{0, 0}, {1, 0}, {2, 0}}, "no area"},
      {"a corner twice", {{0, 0}, {1, 0}, {1, 0}, {0, 1}}, "on top of each other"},
      {"corners too close", {{0, 0}, {1, 0}, {1, 0.001f}, {0, 1}}, "on top of each other"},
      {"three in a line", {{0, 0}, {1, 0}, {2, 0}, {1, 1}}, "in a line"},
      {"concave", {{0, 0}, {2, 0}, {1, 0.5f}, {2, 2}, {0, 2}}, "not convex"},
      {"crossed", {{0, 0}, {3, 1}, {3, 0}, {0, 2}}, "not convex"},
      {"not a number", {{0, 0}, {1, 0}, {NAN, 1}}, "finite"},
  };
  for (const Case& c : cases) {
    std::string problem = CheckPolygon(c.points);
    EXPECT_NE(problem.find(c.reason), std::string::npos) << c.what << ": " << problem;
  }
  EXPECT_EQ(CheckPolygon({{0, 0}, {1, 0}, {0, 1}}), "");
  EXPECT_EQ(CheckPolygon({{0, 1}, {1, 0}, {0, 0}}), "");  // either winding
}

TEST(ShapeChecks, BadChainsAreRefusedWithAReason) {
  EXPECT_NE(CheckChain({{0, 0}}, false), "");
  EXPECT_NE(CheckChain({{0, 0}, {1, 0}}, true), "");
  // The message gives the indexes of the two neighbours that coincide.
  EXPECT_NE(CheckChain({{0, 0}, {1, 0}, {1, 0}}, false).find("1 and 2"), std::string::npos);
  // Points 2 and 0 are 0.001 apart, which matters only because the closed chain joins the last
  // point to the first.
  EXPECT_NE(CheckChain({{0, 0}, {1, 0}, {0, 0.001f}}, true).find("2 and 0"), std::string::npos);
  EXPECT_EQ(CheckChain({{0, 0}, {1, 0}, {0, 0}}, false), "");  // a chain may come back on itself
}

TEST_F(PhysicsTest, ARefusedShapeLeavesTheColliderAsItWas) {
  GameObject* o = world.CreateObject("Rock");
  auto* p = o->AddComponent<PolygonCollider>();
  ASSERT_EQ(p->SetPoints({{0, 0}, {2, 0}, {0, 2}}), "");
  EXPECT_NE(p->SetPoints({{0, 0}, {1, 0}, {2, 0}}), "");
  // Both triples have three points, so the count cannot tell old from new. The query below can:
  // 0.5 + 0.5 is under 2, so the point is inside the first triangle, while the refused line has no
  // inside.
  EXPECT_EQ(p->points().size(), 3u);
  EXPECT_TRUE(p->OverlapPoint({0.5f, 0.5f}));
  auto* e = o->AddComponent<EdgeCollider>();
  EXPECT_NE(e->SetPoints({{0, 0}, {0, 0}}), "");
  EXPECT_EQ(e->fixtures().size(), 1u);
}

TEST_F(PhysicsTest, CollidersJoinTheNearestBodyUpTheHierarchy) {
  GameObject* root = world.CreateObject("Fighter");
  GameObject* torso = world.CreateObject("Torso", root);
  GameObject* arm = world.CreateObject("Arm", torso);
  GameObject* hand = world.CreateObject("Hand", arm);
  auto* handShape = hand->AddComponent<CircleCollider>();  // before any body exists
  EXPECT_EQ(handShape->attachedRigidbody(), nullptr);
  auto* torsoBody = torso->AddComponent<RigidBody>();
  EXPECT_EQ(handShape->attachedRigidbody(), torsoBody);
  auto* armBody = arm->AddComponent<RigidBody>();
  EXPECT_EQ(handShape->attachedRigidbody(), armBody);
  // Only the component goes, not the arm object, so the hand must fall back to the next body up,
  // the torso's.
  world.Destroy(armBody);
  Step();
  EXPECT_EQ(handShape->attachedRigidbody(), torsoBody);
  EXPECT_EQ(handShape->fixtures().size(), 1u);
  // The fixture itself has to sit on the torso's Box2D body, not just the pointer kept by the
  // collider.
  EXPECT_EQ(handShape->fixtures()[0]->GetBody(), torsoBody->body());
}

TEST_F(PhysicsTest, AChildColliderKeepsItsPlaceOnTheBody) {
  GameObject* o = world.CreateObject("Sword");
  o->transform.SetPosition({3, 3});
  o->transform.SetRotation(90);
  o->AddComponent<RigidBody>()->SetBodyType(BodyType::kKinematic);
  GameObject* blade = world.CreateObject("Blade", o);
  blade->transform.SetLocalPosition({1, 0});  // one unit along the sword: up in the world
  blade->AddComponent<CircleCollider>()->SetRadius(0.2f);
  EXPECT_NE(physics.OverlapPoint({3, 4}), nullptr);
  // No step runs between the move and the queries, so the fixture has to be in its new place at
  // once. Turned by 90 degrees, local (2, 0) becomes (0, 2), and from (3, 3) that gives (3, 5);
  // the radius of 0.2 leaves (3, 4) free.
  blade->transform.SetLocalPosition({2, 0});
  EXPECT_EQ(physics.OverlapPoint({3, 4}), nullptr);
  EXPECT_NE(physics.OverlapPoint({3, 5}), nullptr);
}

}  // namespace
}  // namespace rd
