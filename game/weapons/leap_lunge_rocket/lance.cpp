#include "game/weapons/leap_lunge_rocket/lance.h"

#include "engine/core/field_reader.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/hinge_joint.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/sprite_renderer.h"

namespace game {

void Lance::Start() {
  TakeSideFromLayer(*this);
  WeaponBehaviour::Start();
  handlingFromLastStep = true;
  freezeAbove = kAimFrozenFrom - 1;
  if (!JointManche) JointManche.Reset(gameObject().GetComponent<rd::HingeJoint>());
  // The hand keeps its point; the lance's own anchor slides along the shaft.
  if (rd::HingeJoint* joint = JointManche.get()) joint->SetAutoConfigureConnectedAnchor(false);
}

void Lance::OnDisable() { EndThrust(); }

void Lance::SpecialMove() {
  gesture.directionChosen = false;
  Cooldown = kCooldown;
  if (rd::RigidBody* body = rb.get()) {
    if (!thrusting_) restingConstraints_ = body->constraints();
    body->SetConstraints(rd::kFreezeRotation);
  }
  thrusting_ = true;
  if (grip > kFarGrip) AvantArriere = true;  // started again with the point far out: back first
  if (rd::SpriteRenderer* indicator = ImageIsReady.get()) indicator->color = kUsedWhite;
}

void Lance::WeaponStep() {
  if (Cooldown > kThrustEndsAt && thrusting_) Stroke();
  if (thrustEnd_.Reached(Cooldown)) EndThrust();
}

void Lance::Stroke() {
  if (AvantArriere) {
    PlaceGrip(grip - NewAnchorSpeed / 1.5f);
    avant = false;
  } else {
    PlaceGrip(grip + NewAnchorSpeed);
    if (!PlayerOneOrTwo && Power.LengthSquared() == 0) Power = DefaultAim();
    if (rd::RigidBody* body = rb.get()) body->AddForce(Power * (kStrokePush * handling * world().time().fixedDeltaTime));
    if (!avant) PlayClip(PowerAbility);
    avant = true;
  }
  if (grip > kFarGrip) AvantArriere = true;
  if (grip < kRestGrip) AvantArriere = false;
}

// The grip's distance along the shaft is the lance's reach: the hand holds the shaft that much
// nearer its butt, so the point goes out by as much.
void Lance::PlaceGrip(float at) {
  grip = at;
  if (rd::HingeJoint* joint = JointManche.get()) {
    joint->SetAnchor({0, kRestGrip - grip});
    joint->Recreate();
  }
}

void Lance::EndThrust() {
  if (!thrusting_) return;
  thrusting_ = false;
  AvantArriere = false;
  PlaceGrip(kRestGrip);
  if (rd::RigidBody* body = rb.get()) body->SetConstraints(restingConstraints_);
}

void Lance::Fields(Lance& l, rd::FieldReader& f) {
  f.Float("speed", &l.handling, 0, 1e5f).Ref("rb", &l.rb).Float("NewAnchorSpeed", &l.NewAnchorSpeed, 0, 10);
  f.String("PowerAbility", &l.PowerAbility).Ref("ImageIsReady", &l.ImageIsReady);
  f.Ref("positionCenter", &l.positionCenter).Ref("positionDirection", &l.positionDirection);
}

}  // namespace game
