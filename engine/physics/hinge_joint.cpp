/*
 * Makes and drives a Box2D revolute joint. Settings are kept in degrees and converted to radians
 * on the way into Box2D, and angles and speeds read back are converted again. Each setter stores
 * its value and, if a joint exists, changes it in place, so a later Create starts from the same
 * values.
 */
#include "engine/physics/hinge_joint.h"

#include <box2d/box2d.h>

#include "engine/physics/b2_convert.h"
#include "engine/physics/setter_fields.h"

namespace rd {

namespace {
b2RevoluteJoint* Revolute(b2Joint* j) { return static_cast<b2RevoluteJoint*>(j); }
}  // namespace

b2Joint* HingeJoint::Create(b2World& world, b2Body* a, b2Body* b, Vec2 worldAnchorA, Vec2 worldAnchorB) {
  b2RevoluteJointDef def;
  def.bodyA = a;
  def.bodyB = b;
  def.localAnchorA = a->GetLocalPoint(ToB2(worldAnchorA));
  def.localAnchorB = b->GetLocalPoint(ToB2(worldAnchorB));
  // Takes the present pose as angle 0: with a at 30 degrees and b at 75 the reference is 45, and
  // the limits count from there.
  def.referenceAngle = b->GetAngle() - a->GetAngle();
  def.enableLimit = useLimits_;
  def.lowerAngle = lower_ * kDegToRad;
  def.upperAngle = upper_ * kDegToRad;
  def.enableMotor = useMotor_;
  def.motorSpeed = motorSpeed_ * kDegToRad;
  def.maxMotorTorque = maxMotorTorque_;
  def.collideConnected = enableCollision();
  return world.CreateJoint(&def);
}

void HingeJoint::SetUseLimits(bool on) {
  // Both limits start at 0, so turning them on without setting them holds the hinge at its
  // starting angle.
  useLimits_ = on;
  if (joint()) Revolute(joint())->EnableLimit(on);
}

void HingeJoint::SetLimits(float lowerDegrees, float upperDegrees) {
  // Box2D requires lower <= upper; (90, -45) is stored as -45 to 90.
  lower_ = std::min(lowerDegrees, upperDegrees);
  upper_ = std::max(lowerDegrees, upperDegrees);
  if (joint()) Revolute(joint())->SetLimits(lower_ * kDegToRad, upper_ * kDegToRad);
}

void HingeJoint::SetUseMotor(bool on) {
  useMotor_ = on;
  if (joint()) Revolute(joint())->EnableMotor(on);
}

void HingeJoint::SetMotorSpeed(float degreesPerSecond) {
  motorSpeed_ = degreesPerSecond;
  if (joint()) Revolute(joint())->SetMotorSpeed(degreesPerSecond * kDegToRad);
}

void HingeJoint::SetMaxMotorTorque(float torque) {
  maxMotorTorque_ = std::max(0.f, torque);
  if (joint()) Revolute(joint())->SetMaxMotorTorque(maxMotorTorque_);
}

float HingeJoint::jointAngle() const { return joint() ? Revolute(joint())->GetJointAngle() * kRadToDeg : 0.f; }
float HingeJoint::jointSpeed() const { return joint() ? Revolute(joint())->GetJointSpeed() * kRadToDeg : 0.f; }

void HingeJoint::Fields(HingeJoint& h, FieldReader& f) {
  Joint::Fields(h, f);
  ReadThroughSetter<HingeJoint, bool>(f, "useLimits", h, &HingeJoint::useLimits, &HingeJoint::SetUseLimits);
  // Both limits are read before one SetLimits call, since it sorts them. From 0 and 0, setting 30
  // and then 60 singly would give 0 to 30, then 0 to 60, instead of 30 to 60.
  float lower = h.lowerAngle(), upper = h.upperAngle();
  f.Float("lowerAngle", &lower).Float("upperAngle", &upper);
  h.SetLimits(lower, upper);
  ReadThroughSetter<HingeJoint, bool>(f, "useMotor", h, &HingeJoint::useMotor, &HingeJoint::SetUseMotor);
  ReadThroughSetter<HingeJoint, float>(f, "motorSpeed", h, &HingeJoint::motorSpeed, &HingeJoint::SetMotorSpeed);
  ReadThroughSetter<HingeJoint, float>(f, "maxMotorTorque", h, &HingeJoint::maxMotorTorque, &HingeJoint::SetMaxMotorTorque);
}

}  // namespace rd
