/*
 * Gives each test a fresh world with physics installed, short ways to create bodies, and a
 * behaviour that records contact events. A test places objects, calls Step to move time on, and
 * then reads transforms, bodies or the log. The log copies what it is told during the callback, so
 * its entries can be read long after the step.
 */
#pragma once
// A world with physics and helpers to place simple bodies in it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/world.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/circle_collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigid_body.h"

namespace rd {

class PhysicsTest : public ::testing::Test {
 protected:
  World world;
  // Must stay below world: members are initialised in the order they are declared, and Install
  // needs a finished world.
  PhysicsWorld& physics = PhysicsWorld::Install(world);

  // Runs frames of exactly one physics step each.
  void Step(int steps = 1) {
    for (int i = 0; i < steps; ++i) world.Frame(world.time().fixedDeltaTime);
  }

  // The object gets a collider but no RigidBody, so nothing moves it during a step.
  GameObject* StaticBox(const std::string& name, Vec2 at, Vec2 size, int layer = 0) {
    GameObject* o = world.CreateObject(name);
    o->SetLayer(layer);
    o->transform.SetPosition(at);
    o->AddComponent<BoxCollider>()->SetSize(size);
    return o;
  }

  GameObject* Ball(const std::string& name, Vec2 at, float radius = 0.5f, int layer = 0) {
    GameObject* o = world.CreateObject(name);
    o->SetLayer(layer);
    o->transform.SetPosition(at);
    o->AddComponent<RigidBody>();
    o->AddComponent<CircleCollider>()->SetRadius(radius);
    return o;
  }

  // Centred at -0.5 and 1 high, so its top is at y = 0 and a ball of radius r rests with its
  // centre at r. It spans x from -10 to 10.
  GameObject* Ground(int layer = 0) { return StaticBox("Ground", {0, -0.5f}, {20, 1}, layer); }
};

// Counts and keeps the contact calls an object gets.
class ContactLog final : public Behaviour {
 public:
  struct Entry {
    ContactKind kind;
    // The name is copied, so tests can still compare it after the other object has been destroyed.
    std::string other;
    Collision collision;
    int64_t step;
    bool inStep;
    Vec2 ownPositionSeen;
    Vec2 bodyPositionSeen;
  };
  std::vector<Entry> entries;

  int Count(ContactKind kind) const {
    int n = 0;
    for (auto& e : entries) n += e.kind == kind;
    return n;
  }

  void OnCollisionEnter(const Collision& c) override { Add(ContactKind::kCollisionEnter, c); }
  void OnCollisionExit(const Collision& c) override { Add(ContactKind::kCollisionExit, c); }
  void OnTriggerEnter(const Collision& c) override { Add(ContactKind::kTriggerEnter, c); }
  void OnTriggerExit(const Collision& c) override { Add(ContactKind::kTriggerExit, c); }

 private:
  // Objects without a body of their own, such as the ground, give a zero vector here, so the value
  // means something only next to a RigidBody.
  Vec2 BodyPosition() const {
    auto* body = gameObject().GetComponent<RigidBody>();
    return body ? body->position() : Vec2{};
  }
  // Transform and body positions are both read inside the callback. Equal values show that the
  // transform had already caught up with the body when the event came.
  void Add(ContactKind kind, const Collision& c) {
    entries.push_back({kind, c.other->name, c, world().time().fixedStepCount, world().time().inFixedStep,
                       transform().position(), BodyPosition()});
  }
};

}  // namespace rd
