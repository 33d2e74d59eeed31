#pragma once
// Lets the own body turn about the anchor relative to the connected body, optionally within
// angle limits and driven by a motor. The angle is the own body's turn relative to the
// connected body since the joint was made, in degrees, counter-clockwise positive.
#include "engine/physics/joint.h"

namespace rd {

class FieldReader;

class HingeJoint final : public Joint {
 public:
  static void Fields(HingeJoint& h, FieldReader& f);

  HingeJoint() : Joint(true) {}
  bool useLimits() const { return useLimits_; }
  void SetUseLimits(bool on);
  float lowerAngle() const { return lower_; }
  float upperAngle() const { return upper_; }
  void SetLimits(float lowerDegrees, float upperDegrees);  // taken in order

  bool useMotor() const { return useMotor_; }
  void SetUseMotor(bool on);
  float motorSpeed() const { return motorSpeed_; }  // degrees per second
  void SetMotorSpeed(float degreesPerSecond);
  float maxMotorTorque() const { return maxMotorTorque_; }
  void SetMaxMotorTorque(float torque);

  float jointAngle() const;  // 0 while not connected
  float jointSpeed() const;  // degrees per second

 protected:
  b2Joint* Create(b2World& world, b2Body* a, b2Body* b, Vec2 worldAnchorA, Vec2 worldAnchorB) override;

 private:
  bool useLimits_ = false;
  float lower_ = 0, upper_ = 0;
  bool useMotor_ = false;
  float motorSpeed_ = 0;
  float maxMotorTorque_ = 10000;
};

}  // namespace rd
