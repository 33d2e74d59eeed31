/*
 * Manages the life of a Box2D joint around the subclass's Create. Enabling or changing a joint
 * only queues it with the PhysicsWorld; Build then finds the bodies and anchors and makes it.
 * physics_ is set only while enabled and joint_ is never set without it, so Cut can rely on
 * physics_ whenever there is a joint.
 */
#include "engine/physics/joint.h"

#include <box2d/box2d.h>

#include "engine/core/game_object.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/setter_fields.h"

namespace rd {

Joint::~Joint() = default;

void Joint::SetConnectedBody(RigidBody* body) {
  connectedBody_.Reset(body);
  Recreate();
}

void Joint::SetAnchor(Vec2 anchor) {
  anchor_ = anchor;
  Recreate();
}

void Joint::SetConnectedAnchor(Vec2 anchor) {
  connectedAnchor_ = anchor;
  Recreate();
}

void Joint::SetAutoConfigureConnectedAnchor(bool on) {
  autoConnectedAnchor_ = on;
  Recreate();
}

void Joint::SetEnableCollision(bool on) {
  enableCollision_ = on;
  Recreate();
}

void Joint::Recreate() {
  // While disabled, the new setting is just stored; OnEnable queues the joint.
  if (!physics_) return;
  Cut();
  physics_->QueueJoint(this);
}

void Joint::OnEnable() {
  physics_ = &PhysicsWorld::Of(world());
  physics_->QueueJoint(this);
}

void Joint::OnDisable() {
  // Cut has to come before physics_ is cleared, as it destroys the joint through it.
  Cut();
  if (physics_) physics_->ForgetJoint(this);
  physics_ = nullptr;
}

void Joint::OnDestroy() { OnDisable(); }

void Joint::Cut() {
  if (joint_) physics_->box2d().DestroyJoint(joint_);
  joint_ = nullptr;
}

bool Joint::Build() {
  // True means finished with, not made: a joint that already exists, is disabled or is in error is
  // not asked for again.
  if (joint_ || !physics_ || !isActiveAndEnabled()) return true;
  RigidBody* own = gameObject().GetComponent<RigidBody>();
  if (!own || !own->body()) {
    physics_->ReportError(gameObject(), "a joint needs a RigidBody on its own object");
    return true;
  }
  RigidBody* other = connectedBody_.live();
  if (other && !other->body()) return false;  // its object has not been shown yet
  b2Body* a = other ? other->body() : physics_->groundBody();
  if (a == own->body()) {
    physics_->ReportError(gameObject(), "a joint cannot connect a body to itself");
    return true;
  }
  Vec2 worldB = transform().TransformPoint(anchor_);
  Vec2 worldA;
  if (autoConnectedAnchor_) {
    worldA = worldB;
    // Written directly because SetConnectedAnchor would queue the joint again. With the anchor at
    // world (4, 0) and an unturned, unscaled connected object at (5, 2), it becomes (-1, -2).
    connectedAnchor_ = other ? other->transform().InverseTransformPoint(worldB) : worldB;
  } else {
    worldA = other ? other->transform().TransformPoint(connectedAnchor_) : connectedAnchor_;
  }
  joint_ = Create(physics_->box2d(), a, own->body(), worldA, worldB);
  // Lets code that holds only the b2Joint find this component.
  joint_->GetUserData().pointer = reinterpret_cast<uintptr_t>(this);
  return true;
}

void Joint::Fields(Joint& j, FieldReader& f) {
  f.Ref("connectedBody", &j.connectedBody_);
  ReadThroughSetter<Joint, Vec2>(f, "anchor", j, &Joint::anchor, &Joint::SetAnchor);
  ReadThroughSetter<Joint, Vec2>(f, "connectedAnchor", j, &Joint::connectedAnchor, &Joint::SetConnectedAnchor);
  ReadThroughSetter<Joint, bool>(f, "autoConfigureConnectedAnchor", j, &Joint::autoConfigureConnectedAnchor,
                                 &Joint::SetAutoConfigureConnectedAnchor);
  ReadThroughSetter<Joint, bool>(f, "enableCollision", j, &Joint::enableCollision, &Joint::SetEnableCollision);
}

}  // namespace rd
