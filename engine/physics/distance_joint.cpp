/*
 * Makes and adjusts a Box2D distance joint from stored settings. Create builds it from the two
 * world anchors. The distance and rope setters store their value first and pass it on only if a
 * joint exists, so they also work before one is made; Fields reads the data through the same
 * setters.
 */
#include "engine/physics/distance_joint.h"

#include <box2d/box2d.h>

#include "engine/physics/b2_convert.h"
#include "engine/physics/setter_fields.h"

namespace rd {

namespace {

b2DistanceJoint* Distance(b2Joint* j) { return static_cast<b2DistanceJoint*>(j); }

// A rope may go slack down to nothing; a rod keeps its length both ways.
void ApplyLength(b2DistanceJoint* j, float length, bool ropeOnly) {
  j->SetLength(length);
  j->SetMinLength(ropeOnly ? 0.f : length);
  j->SetMaxLength(length);
}

}  // namespace

b2Joint* DistanceJoint::Create(b2World& world, b2Body* a, b2Body* b, Vec2 worldAnchorA, Vec2 worldAnchorB) {
  // With auto on, each making overwrites distance_: anchors at (0, 0) and (3, 4) give 5, and a
  // distance set earlier is lost.
  if (autoDistance_) distance_ = rd::Distance(worldAnchorA, worldAnchorB);
  b2DistanceJointDef def;
  def.bodyA = a;
  def.bodyB = b;
  def.localAnchorA = a->GetLocalPoint(ToB2(worldAnchorA));
  def.localAnchorB = b->GetLocalPoint(ToB2(worldAnchorB));
  def.length = distance_;
  def.minLength = maxDistanceOnly_ ? 0.f : distance_;
  def.maxLength = distance_;
  def.collideConnected = enableCollision();
  return world.CreateJoint(&def);
}

void DistanceJoint::SetDistance(float distance) {
  distance_ = std::max(0.f, distance);
  if (joint()) ApplyLength(Distance(joint()), distance_, maxDistanceOnly_);
}

// Leaves a live joint alone; the flag is next read in Create.
void DistanceJoint::SetAutoConfigureDistance(bool on) { autoDistance_ = on; }

void DistanceJoint::SetMaxDistanceOnly(bool on) {
  maxDistanceOnly_ = on;
  if (joint()) ApplyLength(Distance(joint()), distance_, on);
}

float DistanceJoint::currentDistance() const {
  return joint() ? FromB2(joint()->GetAnchorA() - joint()->GetAnchorB()).Length() : 0.f;
}

void DistanceJoint::Fields(DistanceJoint& j, FieldReader& f) {
  Joint::Fields(j, f);
  // A distance from the data lasts only if autoConfigureDistance is false, as Create measures it
  // anew otherwise.
  ReadThroughSetter<DistanceJoint, float>(f, "distance", j, &DistanceJoint::distance, &DistanceJoint::SetDistance);
  ReadThroughSetter<DistanceJoint, bool>(f, "autoConfigureDistance", j, &DistanceJoint::autoConfigureDistance,
                                         &DistanceJoint::SetAutoConfigureDistance);
  ReadThroughSetter<DistanceJoint, bool>(f, "maxDistanceOnly", j, &DistanceJoint::maxDistanceOnly,
                                         &DistanceJoint::SetMaxDistanceOnly);
}

}  // namespace rd
