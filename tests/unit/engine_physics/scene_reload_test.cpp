#include <gtest/gtest.h>

#include <vector>

#include "physics_fixture.h"

namespace rd {
namespace {

// A tumbling heap: balls dropped onto a box, where the order contacts are solved in shows.
void BuildHeap(World& world) {
  GameObject* ground = world.CreateObject("Ground");
  ground->transform.SetPosition({0, -0.5f});
  ground->AddComponent<BoxCollider>()->SetSize({20, 1});
  for (int i = 0; i < 24; ++i) {
    GameObject* ball = world.CreateObject("Ball");
    ball->transform.SetPosition({0.37f * static_cast<float>(i % 5) - 0.8f, 1.f + 0.9f * static_cast<float>(i)});
    ball->AddComponent<RigidBody>();
    ball->AddComponent<CircleCollider>()->SetRadius(0.4f);
  }
}

std::vector<Vec2> HeapAfterSteps(World& world, int steps) {
  for (int i = 0; i < steps; ++i) world.Frame(world.time().fixedDeltaTime);
  std::vector<Vec2> at;
  for (auto* body : world.FindObjectsOfType<RigidBody>()) at.push_back(body->position());
  return at;
}

// What the heap does after a first scene ran for `busySteps` (0: no first scene at all).
std::vector<Vec2> HeapAfter(int busySteps) {
  World world;
  PhysicsWorld::Install(world);
  world.RegisterScene("Busy", BuildHeap);
  world.RegisterScene("Heap", BuildHeap);
  if (busySteps > 0) {
    world.LoadScene("Busy");
    HeapAfterSteps(world, busySteps);
  }
  world.LoadScene("Heap");
  world.Frame(world.time().fixedDeltaTime);  // the load happens at the end of this frame
  return HeapAfterSteps(world, 150);
}

// Each round is a fresh scene: how long the scene before it ran must not change its physics.
TEST(SceneReload, AScenePlaysTheSameWhateverRanBeforeIt) {
  const std::vector<Vec2> fresh = HeapAfter(0);
  for (int busySteps : {1, 37, 120}) {
    std::vector<Vec2> after = HeapAfter(busySteps);
    ASSERT_EQ(after.size(), fresh.size());
    for (size_t i = 0; i < fresh.size(); ++i) {
      EXPECT_EQ(after[i].x, fresh[i].x) << "ball " << i << " after " << busySteps << " busy steps";
      EXPECT_EQ(after[i].y, fresh[i].y) << "ball " << i << " after " << busySteps << " busy steps";
    }
  }
}

// A collider kept across loads holds a body of the world it was made in: that world stays.
TEST(SceneReload, APersistentColliderKeepsItsWorld) {
  for (bool withBody : {false, true}) {
    World world;
    PhysicsWorld& physics = PhysicsWorld::Install(world);
    world.RegisterScene("Heap", BuildHeap);
    GameObject* kept = world.CreateObject("Kept");
    kept->transform.SetPosition({30, 0});
    if (withBody) kept->AddComponent<RigidBody>();
    kept->AddComponent<BoxCollider>()->SetSize({1, 1});
    world.DontDestroyOnLoad(kept);
    world.Frame(world.time().fixedDeltaTime);
    b2World* before = &physics.box2d();
    world.LoadScene("Heap");
    HeapAfterSteps(world, 3);
    EXPECT_EQ(&physics.box2d(), before) << (withBody ? "rigid body" : "still collider");
    EXPECT_GT(physics.box2d().GetBodyCount(), 20) << "the heap joins the kept world";
  }
}

}  // namespace
}  // namespace rd
