#include "engine/physics/physics_world.h"

#include <algorithm>
#include <chrono>

#include <box2d/box2d.h>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/physics/b2_convert.h"
#include "engine/physics/collider.h"
#include "engine/physics/contact_filter.h"
#include "engine/physics/contact_recorder.h"
#include "engine/physics/force_field.h"
#include "engine/physics/joint.h"
#include "engine/physics/rigid_body.h"

namespace rd {

namespace {

constexpr size_t kMaxKeptErrors = 200;

std::string PathOf(const GameObject& o) {
  return o.parent() ? PathOf(*o.parent()) + "/" + o.name : o.name;
}

int Depth(const GameObject& o) {
  int d = 0;
  for (const GameObject* p = o.parent(); p; p = p->parent()) ++d;
  return d;
}

}  // namespace

// Box2D destroys a body's joints and fixtures with it; their components must let go.
class BodyGoodbyes final : public b2DestructionListener {
 public:
  void SayGoodbye(b2Joint* joint) override {
    if (auto* j = reinterpret_cast<Joint*>(joint->GetUserData().pointer)) j->Forget();
  }
  void SayGoodbye(b2Fixture* fixture) override {
    if (auto* c = reinterpret_cast<Collider*>(fixture->GetUserData().pointer)) c->ForgetFixtures();
  }
};

PhysicsWorld& PhysicsWorld::Install(World& world, LayerMatrix matrix) {
  if (auto* existing = world.GetSystem<PhysicsWorld>()) {
    existing->SetLayerMatrix(std::move(matrix));
    return *existing;
  }
  return *world.AddSystem<PhysicsWorld>(world, std::move(matrix));
}

PhysicsWorld& PhysicsWorld::Of(World& world) {
  if (auto* existing = world.GetSystem<PhysicsWorld>()) return *existing;
  return *world.AddSystem<PhysicsWorld>(world, LayerMatrix());
}

PhysicsWorld::PhysicsWorld(World& world, LayerMatrix matrix)
    : world_(world),
      matrix_(std::move(matrix)),
      b2_(std::make_unique<b2World>(b2Vec2(0, -9.81f))),
      filter_(std::make_unique<LayerContactFilter>(matrix_)),
      recorder_(std::make_unique<ContactRecorder>()),
      goodbyes_(std::make_unique<BodyGoodbyes>()) {
  HookUpBox2dWorld();
}

void PhysicsWorld::HookUpBox2dWorld() {
  b2_->SetContactFilter(filter_.get());
  b2_->SetContactListener(recorder_.get());
  b2_->SetDestructionListener(goodbyes_.get());
  b2BodyDef ground;
  ground_ = b2_->CreateBody(&ground);
}

// A scene's physics depends on that scene alone: once the last body has gone, a fresh Box2D
// world replaces the old one, whose broad-phase tree and free lists remember every earlier scene
// (how long its last moments ran changed which proxy got which slot, and so the order contacts
// are solved in). A body kept across scene loads (a rigid body's, or a still collider's own)
// keeps the world it lives in.
void PhysicsWorld::OnSceneUnloaded() {
  bool onlyTheGround = b2_->GetBodyCount() == 1 && b2_->GetJointCount() == 0;
  if (!onlyTheGround || !bodies_.empty() || !queuedJoints_.empty()) return;
  b2Vec2 gravity = b2_->GetGravity();
  b2_->SetContactListener(nullptr);
  b2_->SetDestructionListener(nullptr);
  b2_ = std::make_unique<b2World>(gravity);
  HookUpBox2dWorld();
}

PhysicsWorld::~PhysicsWorld() {
  // Components still holding Box2D pointers are gone by now (objects die before systems).
  b2_->SetContactListener(nullptr);
  b2_->SetDestructionListener(nullptr);
}

Vec2 PhysicsWorld::gravity() const { return FromB2(b2_->GetGravity()); }
void PhysicsWorld::SetGravity(Vec2 g) { b2_->SetGravity(ToB2(g)); }

void PhysicsWorld::SetLayerMatrix(LayerMatrix matrix) {
  matrix_ = std::move(matrix);
  RefilterAll();
}

void PhysicsWorld::SetLayerCollision(int a, int b, bool collide) {
  matrix_.Set(a, b, collide);
  RefilterAll();
}

void PhysicsWorld::RefilterAll() {
  for (b2Body* b = b2_->GetBodyList(); b; b = b->GetNext())
    for (b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext()) f->Refilter();
}

void PhysicsWorld::ReportError(const GameObject& where, const std::string& message) {
  std::string line = PathOf(where) + ": " + message;
  rd::Log(rd::LogLevel::kWarning, "physics", "%s", line.c_str());
  if (errors_.size() >= kMaxKeptErrors) errors_.erase(errors_.begin());
  errors_.push_back(std::move(line));
}

void PhysicsWorld::AddBody(RigidBody* body) { bodies_.push_back(body); }
void PhysicsWorld::RemoveBody(RigidBody* body) { std::erase(bodies_, body); }
void PhysicsWorld::AddField(ForceField* field) {
  if (std::find(fields_.begin(), fields_.end(), field) == fields_.end()) fields_.push_back(field);
}
void PhysicsWorld::RemoveField(ForceField* field) { std::erase(fields_, field); }
void PhysicsWorld::QueueJoint(Joint* joint) {
  if (std::find(queuedJoints_.begin(), queuedJoints_.end(), joint) == queuedJoints_.end())
    queuedJoints_.push_back(joint);
}
void PhysicsWorld::ForgetJoint(Joint* joint) { std::erase(queuedJoints_, joint); }

void PhysicsWorld::BuildQueuedJoints() {
  auto queued = std::move(queuedJoints_);
  queuedJoints_.clear();
  for (Joint* j : queued)
    if (!j->Build()) QueueJoint(j);
}

void PhysicsWorld::FixedStep(float dt) {
  if (dt <= 0) return;
  stepLength_ = dt;
  BuildQueuedJoints();
  for (size_t i = 0; i < fields_.size(); ++i) fields_[i]->ApplyToOverlaps(dt);
  for (RigidBody* b : bodies_) b->PreStep(dt);
  const auto start = std::chrono::steady_clock::now();
  b2_->Step(dt, velocityIterations, positionIterations);
  box2dSeconds_ += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  for (RigidBody* b : bodies_) b->PostStep();
  SyncTransforms();
  recorder_->Deliver();
}

// Parents first: writing a parent's pose moves its children, which then set their own.
void PhysicsWorld::SyncTransforms() {
  bool ordered = true;
  int last = -1;
  for (RigidBody* b : bodies_) {
    int d = Depth(b->gameObject());
    ordered = ordered && d >= last;
    last = d;
  }
  if (!ordered)
    std::stable_sort(bodies_.begin(), bodies_.end(), [](RigidBody* x, RigidBody* y) {
      return Depth(x->gameObject()) < Depth(y->gameObject());
    });
  for (RigidBody* b : bodies_) {
    b2Body* body = b->body();
    if (!body->IsEnabled() || body->GetType() == b2_staticBody) continue;
    b->transform().SetWorldPoseQuiet(FromB2(body->GetPosition()), body->GetAngle() * kRadToDeg);
  }
}

}  // namespace rd
