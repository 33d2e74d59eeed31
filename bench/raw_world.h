#pragma once
// The "raw Box2D" side of a benchmark: a plain b2World that steps as the engine's physics world
// does (same gravity, same solver iterations), with the few ways the benchmarks fill one. Every
// ratio over raw Box2D divides by a world built here, so the ratios stay comparable.
#include <box2d/box2d.h>

#include <map>

#include "engine/core/math.h"
#include "engine/core/world.h"
#include "engine/physics/physics_world.h"

namespace bench {

class RawWorld {
 public:
  // Steps as a freshly made engine world does.
  RawWorld() : RawWorld(DefaultPhysics()) {}
  // Steps as physics does.
  explicit RawWorld(const rd::PhysicsWorld& physics)
      : velocityIterations_(physics.velocityIterations), positionIterations_(physics.positionIterations) {
    world_.SetGravity(physics.box2d().GetGravity());
  }

  b2World& box2d() { return world_; }

  b2Body* AddStaticBox(rd::Vec2 centre, rd::Vec2 size) {
    b2BodyDef def;
    def.position.Set(centre.x, centre.y);
    b2PolygonShape box;
    box.SetAsBox(size.x / 2, size.y / 2);
    b2Body* body = world_.CreateBody(&def);
    body->CreateFixture(&box, 0);
    return body;
  }

  // A dynamic body that never sleeps, with one box (size.y > 0) or circle (radius size.x).
  b2Body* AddAwakePart(rd::Vec2 centre, rd::Vec2 size, float density, float friction) {
    b2BodyDef def;
    def.type = b2_dynamicBody;
    def.position.Set(centre.x, centre.y);
    def.allowSleep = false;
    b2Body* body = world_.CreateBody(&def);
    b2FixtureDef fd;
    b2PolygonShape box;
    b2CircleShape circle;
    if (size.y == 0) {
      circle.m_radius = size.x;
      fd.shape = &circle;
    } else {
      box.SetAsBox(size.x / 2, size.y / 2);
      fd.shape = &box;
    }
    fd.density = density;
    fd.friction = friction;
    body->CreateFixture(&fd);
    return body;
  }

  // A limited hinge at a world point; limits in degrees.
  void AddHinge(b2Body* parent, b2Body* child, rd::Vec2 anchor, float lower, float upper) {
    b2RevoluteJointDef j;
    j.Initialize(parent, child, b2Vec2(anchor.x, anchor.y));
    j.enableLimit = true;
    j.lowerAngle = lower * rd::kDegToRad;
    j.upperAngle = upper * rd::kDegToRad;
    world_.CreateJoint(&j);
  }

  // Copies of another world's bodies (with its masses), fixtures and hinge joints. Dynamic
  // fixtures share a negative group so they skip each other, as a fighter's parts do under the
  // layer table.
  void CopyBodiesAndHinges(b2World& from) {
    std::map<b2Body*, b2Body*> copies;
    for (b2Body* b = from.GetBodyList(); b; b = b->GetNext()) copies[b] = CopyBody(*b);
    for (b2Joint* j = from.GetJointList(); j; j = j->GetNext()) {
      if (j->GetType() != e_revoluteJoint) continue;
      auto* hinge = static_cast<b2RevoluteJoint*>(j);
      b2RevoluteJointDef def;
      def.bodyA = copies[j->GetBodyA()];
      def.bodyB = copies[j->GetBodyB()];
      def.localAnchorA = hinge->GetLocalAnchorA();
      def.localAnchorB = hinge->GetLocalAnchorB();
      def.referenceAngle = hinge->GetReferenceAngle();
      def.enableLimit = hinge->IsLimitEnabled();
      def.lowerAngle = hinge->GetLowerLimit();
      def.upperAngle = hinge->GetUpperLimit();
      world_.CreateJoint(&def);
    }
  }

  void Step(float dt) { world_.Step(dt, velocityIterations_, positionIterations_); }

 private:
  static const rd::PhysicsWorld& DefaultPhysics() {
    static rd::World world;
    return rd::PhysicsWorld::Of(world);
  }

  b2Body* CopyBody(b2Body& b) {
    b2BodyDef def;
    def.type = b.GetType();
    def.position = b.GetPosition();
    def.angle = b.GetAngle();
    def.allowSleep = b.IsSleepingAllowed();
    b2Body* copy = world_.CreateBody(&def);
    for (b2Fixture* f = b.GetFixtureList(); f; f = f->GetNext()) {
      b2FixtureDef fd;
      fd.shape = f->GetShape();
      fd.density = f->GetDensity();
      fd.friction = f->GetFriction();
      fd.restitution = f->GetRestitution();
      fd.isSensor = f->IsSensor();
      if (b.GetType() == b2_dynamicBody) fd.filter.groupIndex = -1;
      copy->CreateFixture(&fd);
    }
    b2MassData mass;
    b.GetMassData(&mass);
    copy->SetMassData(&mass);  // the prefab's masses, not the shapes' densities
    return copy;
  }

  b2World world_{b2Vec2(0, -9.81f)};
  int velocityIterations_;
  int positionIterations_;
};

}  // namespace bench
