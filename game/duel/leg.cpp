#include "game/duel/leg.h"

#include <cmath>

#include "engine/core/field_reader.h"
#include "engine/core/world.h"
#include "engine/physics/hinge_joint.h"
#include "engine/physics/rigid_body.h"
#include "game/duel/player_direction.h"

namespace game {

void Leg::Start() {
  if (!rb) rb.Reset(gameObject().GetComponent<rd::RigidBody>());
  if (rd::GameObject* other = otherLegObject.get()) otherLeg.Reset(other->GetComponent<Leg>());
  if (rd::GameObject* steering = ArmDirection.get()) ArmMove.Reset(steering->GetComponent<PlayerDirection>());
  hinge_ = gameObject().GetComponent<rd::HingeJoint>();
  if (rd::GameObject* foot = footObject.get()) footHinge_ = foot->GetComponent<rd::HingeJoint>();
}

// The legs count their angles as the torso's turn relative to the leg (the opposite sense of the
// hinge's own angle), and the foot limits likewise: a leg swinging with direction -1 is heading
// for positive angles.
float Leg::HingeAngle() const { return hinge_ ? -hinge_->jointAngle() : 0.f; }

void Leg::SetFootLimits(float x, float w) {
  if (!footHinge_) return;
  auto limits = [this](float lower, float upper) { footHinge_->SetLimits(-upper, -lower); };
  if (x > 0.1f || w > 0.1f) limits(0, 90);
  else if (x < -0.1f || w < -0.1f) limits(-90, 0);
  if (x == 0 && w == 0) {
    if (state == 1) limits(-40, 0);
    else limits(0, 40);
  }
}

void Leg::FixedUpdate() {
  PlayerDirection* steering = ArmMove.get();
  float x = steering ? steering->direction.x : 0.f;
  float w = WeaponMove.x;
  legAngle = HingeAngle();
  if (rd::RigidBody* body = rb.get())
    body->MoveRotation(body->rotation() + revSpeed * direction * world().time().fixedDeltaTime);
  SetFootLimits(x, w);
  StepState(std::fabs(x) > 0.4f || std::fabs(w) > 0.4f);
}

// The legs keep opposite states; while steering sideways they swap where one is more than 45°
// forward and the other more than 45° back.
void Leg::StepState(bool sideways) {
  Leg* other = otherLeg.get();
  int self = state, opposite = 3 - state;
  float sense = state == 1 ? 1.f : -1.f;  // state 1 swings toward negative angles
  direction = -sense;
  time += 1;
  if (time > 2 && other && other->state == self) {
    bool stays = state == 1 ? HingeAngle() <= legAngle : legAngle <= HingeAngle();
    state = stays ? self : opposite;
    other->state = stays ? opposite : self;
  }
  if (!sideways || !other) return;
  if (HingeAngle() * sense > 45 && other->legAngle * sense < -45) {
    state = opposite;
    time = 0;
  }
}

void Leg::Fields(Leg& j, rd::FieldReader& f) {
  f.Ref("rb", &j.rb)
      .Ref("jambe2", &j.otherLegObject)
      .Ref("DirectionBras", &j.ArmDirection)
      .Ref("pied", &j.footObject)
      .Float("revSpeed", &j.revSpeed, 0, 10000)
      .Bool("droitier", &j.rightHanded)
      .Int("state", &j.state, 1, 2);
}

}  // namespace game
