/*
 * Runs ray, point and circle queries against a fixed row of static boxes on the x axis and checks
 * which box comes back. SetUp places two solid boxes to the right of the origin and a trigger box
 * to the left, so the expected distances can be worked out from the box faces. The queries start
 * at or around the origin, and the tests vary the layer mask, the trigger switch and the active
 * state of the boxes to see what drops out.
 */
#include <gtest/gtest.h>

#include "physics_fixture.h"

namespace rd {
namespace {

class QueryTest : public PhysicsTest {
 protected:
  void SetUp() override {
    StaticBox("Near", {2, 0}, {1, 1}, 10);
    StaticBox("Far", {5, 0}, {1, 1}, 16);
    GameObject* zone = StaticBox("Zone", {-3, 0}, {1, 1}, 10);
    zone->GetComponent<BoxCollider>()->SetTrigger(true);
  }
};

TEST_F(QueryTest, RayFindsTheNearestOfTheMaskedLayers) {
  // Near spans x 1.5 to 2.5 and Far 4.5 to 5.5, which gives the distances. With the mask for layer
  // 16 the ray must pass through Near on layer 10 and still report Far.
  struct Case {
    uint32_t mask;
    const char* expected;  // nullptr: no hit
    float distance;
  } cases[] = {
      {kAllLayers, "Near", 1.5f},
      {LayerBit(16), "Far", 4.5f},
      {LayerBit(3), nullptr, 0},
  };
  for (const Case& c : cases) {
    auto hit = physics.Raycast({0, 0}, {1, 0}, 10, c.mask);
    if (!c.expected) {
      EXPECT_FALSE(hit);
      continue;
    }
    ASSERT_TRUE(hit) << c.expected;
    EXPECT_EQ(hit->gameObject->name, c.expected);
    EXPECT_NEAR(hit->distance, c.distance, 1e-4f);
    // The ray travels towards +x and meets the left face, so the normal points back at it.
    EXPECT_NEAR(hit->normal.x, -1, 1e-4f);
  }
  auto all = physics.RaycastAll({0, 0}, {1, 0}, 10);
  ASSERT_EQ(all.size(), 2u);
  EXPECT_EQ(all[0].gameObject->name, "Near");
  EXPECT_EQ(all[1].gameObject->name, "Far");
  EXPECT_FALSE(physics.Raycast({0, 0}, {1, 0}, 1));  // too short
}

TEST_F(QueryTest, DegenerateRaysFindNothingInsteadOfAborting) {
  // A zero direction has no heading, and a zero, negative or NaN length leaves no segment to test.
  EXPECT_FALSE(physics.Raycast({0, 0}, {0, 0}, 10));
  EXPECT_FALSE(physics.Raycast({0, 0}, {1, 0}, 0));
  EXPECT_FALSE(physics.Raycast({0, 0}, {1, 0}, -3));
  EXPECT_FALSE(physics.Raycast({0, 0}, {1, 0}, NAN));
  EXPECT_TRUE(physics.RaycastAll({0, 0}, {0, 0}, 10).empty());
}

TEST_F(QueryTest, PointAndCircleOverlapsHonourMaskAndTriggers) {
  EXPECT_EQ(physics.OverlapPoint({2, 0})->gameObject().name, "Near");
  EXPECT_EQ(physics.OverlapPoint({2, 0}, LayerBit(16)), nullptr);
  EXPECT_EQ(physics.OverlapPoint({0, 0}), nullptr);
  EXPECT_EQ(physics.OverlapPoint({-3, 0})->gameObject().name, "Zone");
  physics.queriesHitTriggers = false;
  EXPECT_EQ(physics.OverlapPoint({-3, 0}), nullptr);
  // Switched back on because the circle count below includes Zone.
  physics.queriesHitTriggers = true;

  EXPECT_EQ(physics.OverlapCircle({0, 0}, 1), nullptr);
  EXPECT_EQ(physics.OverlapCircle({0, 0}, 1.6f)->gameObject().name, "Near");
  // Zone's nearest face is at distance 2.5 and Far's at 4.5, so 2.6 takes in the first but not the
  // second.
  EXPECT_EQ(physics.OverlapCircleAll({0, 0}, 2.6f).size(), 2u);  // Near and Zone
  EXPECT_EQ(physics.OverlapCircleAll({0, 0}, 10, LayerBit(10)).size(), 2u);
  EXPECT_EQ(physics.OverlapCircle({2, 0}, 0)->gameObject().name, "Near");  // a point
}

TEST_F(QueryTest, HiddenAndDisabledCollidersAreNotFound) {
  world.Find("Near")->SetActive(false);
  EXPECT_EQ(physics.OverlapPoint({2, 0}), nullptr);
  EXPECT_EQ(physics.Raycast({0, 0}, {1, 0}, 10)->gameObject->name, "Far");
  // Disabling the collider hides the box although its object stays active.
  world.Find("Far")->GetComponent<BoxCollider>()->SetEnabled(false);
  EXPECT_FALSE(physics.Raycast({0, 0}, {1, 0}, 10));
}

}  // namespace
}  // namespace rd
