/*
 * Two weapons that throw by restarting a prepared object, Montagne, at the weapon's own place
 * rather than building a new one. Each Start settles the weapon's side before the shared start,
 * and each SpecialMove begins the cool-down whether or not there is a Montagne to throw.
 */
#include "game/weapons/stance_throw/copy_throw.h"

#include "engine/core/field_reader.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/hinge_joint.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/sprite_renderer.h"
#include "game/weapons/projectile_pool.h"
#include "game/weapons/stance_throw/weapon_shape_fields.h"

namespace game {

void IceCream::Start() {
  TakeSideFromLayer(*this);
  WeaponBehaviour::Start();
  handlingFromLastStep = true;
  readyRed = kReadyRedAlt;
}

void IceCream::SpecialMove() {
  PlayClip(PowerAbility);
  Cooldown = kCooldown;
  gesture.directionChosen = false;
  if (rd::GameObject* rock = Montagne.get()) {
    const rd::Transform& at = gameObject().transform;
    RestartShot(*rock, at.position(), at.rotation() + 180, {0, -kDropImpulse}, ImpulseFrame::kOwn, true);
  }
}

void IceCream::Fields(IceCream& w, rd::FieldReader& f) {
  ReadWeaponShapeFields(w, f);
  f.Ref("Montagne", &w.Montagne).Ref("symboleUlt", &w.ImageIsReady).String("PowerAbility", &w.PowerAbility);
}

void Spear::Start() {
  TakeSideFromLayer(*this);
  WeaponBehaviour::Start();
  // The other hand's copy turns itself off before the setup below, so the arm's hinge is freed
  // only by the copy that acts.
  if (HeldInOtherHand(*this)) {
    SetEnabled(false);
    return;
  }
  handlingTarget = HandlingTarget::kArm;
  handlingFromLastStep = true;
  usedColour = kUsedBlack;
  if (rd::GameObject* arm = parts.otherArm.get())
    if (auto* hinge = arm->GetComponent<rd::HingeJoint>()) hinge->SetUseLimits(false);
}

void Spear::WeaponStep() {
  // With lastDirection at (1, 0), ReculLance at 1000 and a step of 0.02 s, the other arm gets a
  // force of -20 along x.
  if (rd::RigidBody* other = FighterParts::Body(parts.otherArm))
    other->AddForce(lastDirection * (-ReculLance * world().time().fixedDeltaTime));
}

void Spear::DoAttack() {
  // Being disabled does not stop a direct call, so the flag that Start cleared is tested here.
  if (enabled()) WeaponBehaviour::DoAttack();
}

void Spear::SpecialMove() {
  PlayClip(PowerAbility);
  Cooldown = kCooldown;
  gesture.directionChosen = false;
  if (rd::GameObject* copy = Montagne.get()) {
    const rd::Transform& at = gameObject().transform;
    RestartShot(*copy, at.position(), at.rotation(), Power * kThrowImpulse, ImpulseFrame::kWorld, isBlue);
  }
}

void Spear::Fields(Spear& w, rd::FieldReader& f) {
  ReadWeaponShapeFields(w, f);
  f.Ref("Montagne", &w.Montagne).Ref("symboleUlt", &w.ImageIsReady).Float("ReculLance", &w.ReculLance, 0, 1e6f).String("PowerAbility", &w.PowerAbility);
}

}  // namespace game
