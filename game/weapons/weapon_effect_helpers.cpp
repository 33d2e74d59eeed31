/*
 * Sets up knock-back fields, scales objects with a way back, and keeps a beam on a weapon.
 * ScalePulse and LaserFollower remember what they have changed, so a caller pairs Set with
 * Restore, and follows Launch with one Step per physics step.
 */
#include "game/weapons/weapon_effect_helpers.h"

#include "engine/core/game_object.h"
#include "engine/physics/circle_collider.h"
#include "engine/physics/point_force.h"
#include "engine/physics/rigid_body.h"

namespace game {

void SetUpKnockBack(rd::PointForce* field, rd::CircleCollider* reach, float strength, float radius) {
  if (field) field->forceMagnitude = strength;
  if (reach) reach->SetRadius(radius);
}

void ScalePulse::Set(rd::GameObject& o, float factor) {
  // The base is saved only for a new target; saving it on every call would double a doubled scale,
  // 1.5 to 3 to 6.
  if (target_.get() != &o) {
    Restore();
    target_.Reset(&o);
    base_ = o.transform.localScale();
  }
  o.transform.SetLocalScale(base_ * factor);
}

void ScalePulse::Restore() {
  if (rd::GameObject* o = target_.get()) o->transform.SetLocalScale(base_);
  target_.Reset();
}

void LaserFollower::Launch(const rd::Transform& weapon, rd::RigidBody* body, int blockSteps) {
  rd::GameObject* beam = laser.get();
  if (beam) beam->SetActive(false);
  Place(weapon);
  if (beam) beam->SetActive(true);
  block_ = blockSteps;
  lifted_ = false;
  if (body && block_ > 0) body->SetConstraints(body->constraints() | rd::kFreezeRotation);
}

void LaserFollower::Step(const rd::Transform& weapon, rd::RigidBody* body, bool follow) {
  if (follow) Place(weapon);
  if (block_ <= 0) return;
  // The freeze is lifted as the count goes from 2 to 1, the step the beam lets go.
  if (--block_ > 1 || lifted_) return;
  // With 5 steps asked for, the fourth call takes the count from 2 to 1 and lifts the freeze; with
  // 1 asked for, the first call does.
  lifted_ = true;
  if (body) body->SetConstraints(body->constraints() & ~rd::kFreezeRotation);
}

void LaserFollower::Place(const rd::Transform& weapon) {
  rd::GameObject* beam = laser.get();
  if (!beam) return;
  beam->transform.SetPosition(weapon.position());
  beam->transform.SetRotation(weapon.rotation() + turn);
}

}  // namespace game
