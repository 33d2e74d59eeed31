#pragma once
// A leg: swings back and forth while its fighter steers sideways, in step with the other leg,
// and sets its foot's hinge limits so the foot flaps the right way.
#include "engine/core/behaviour.h"
#include "engine/core/object.h"

namespace rd {
class FieldReader;
class HingeJoint;
class RigidBody;
}  // namespace rd

namespace game {

class PlayerDirection;

class Leg final : public rd::Behaviour {
 public:
  static void Fields(Leg& j, rd::FieldReader& f);

  rd::Handle<rd::RigidBody> rb;
  rd::Handle<rd::GameObject> otherLegObject;
  rd::Handle<Leg> otherLeg;
  rd::Handle<rd::GameObject> ArmDirection;
  rd::Handle<PlayerDirection> ArmMove;
  rd::Handle<rd::GameObject> footObject;
  float revSpeed = 400;  // degrees per second
  bool rightHanded = true;
  int state = 1;
  int time = 0;
  float direction = -1;
  float legAngle = 0;
  rd::Vec2 WeaponMove;

  void Start() override;
  void FixedUpdate() override;

 private:
  float HingeAngle() const;
  void SetFootLimits(float x, float w);
  void StepState(bool sideways);

  rd::HingeJoint* hinge_ = nullptr;
  rd::HingeJoint* footHinge_ = nullptr;
};

}  // namespace game
