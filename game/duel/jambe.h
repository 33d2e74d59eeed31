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

class Jambe final : public rd::Behaviour {
 public:
  static void Fields(Jambe& j, rd::FieldReader& f);

  rd::Handle<rd::RigidBody> rb;
  rd::Handle<rd::GameObject> jambe2;
  rd::Handle<Jambe> autrejambe;
  rd::Handle<rd::GameObject> DirectionBras;
  rd::Handle<PlayerDirection> BrasMove;
  rd::Handle<rd::GameObject> pied;
  float revSpeed = 400;  // degrees per second
  bool droitier = true;
  int state = 1;
  int time = 0;
  float direction = -1;
  float anglejambe = 0;
  rd::Vec2 WeaponMoove;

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
