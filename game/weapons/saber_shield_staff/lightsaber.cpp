/*
 * Runs a pair of sabers in which the one in the steering hand decides the form and the powers.
 * Start finds that saber and the parts it changes, then sets a draw going each second; a winning
 * draw lights a glow and sets powerAcitavtion. SpecialMove flips the form through Toggle and, if a
 * power waits, throws it through ReleasePower, which lets the draws go on. Between moves,
 * WeaponStep pulls the double blade along the stick and shuts the lightning's hit box.
 */
#include "game/weapons/saber_shield_staff/lightsaber.h"

#include <cmath>

#include "engine/core/field_reader.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/hinge_joint.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/sprite_renderer.h"
#include "engine/services/services.h"
#include "game/duel/collision_weapon.h"
#include "game/weapons/dash_effects.h"
#include "game/weapons/projectile_pool.h"

namespace game {

namespace {

// Only the collider is switched, not the object itself. A missing object, or one with no box, is
// passed over.
void SwitchBox(const rd::Handle<rd::GameObject>& o, bool on) {
  if (rd::GameObject* power = o.get())
    if (auto* box = power->GetComponent<rd::BoxCollider>()) box->SetEnabled(on);
}

}  // namespace

void Lightsaber::Start() {
  TakeSideFromLayer(*this);
  WeaponBehaviour::Start();
  handlingFromLastStep = true;
  box_.Reset(gameObject().GetComponent<rd::BoxCollider>());
  hinge_.Reset(gameObject().GetComponent<rd::HingeJoint>());
  stats_.Reset(gameObject().GetComponent<CollisionWeapon>());
  // The single blade's box is saved here, before the first Toggle overwrites it; Toggle has no
  // other source for the way back.
  if (rd::BoxCollider* box = box_.get()) singleSize_ = box->size(), singleOffset_ = box->offset();
  FindPair();
  // The second saber stops here, so it sets up no glows and no draws of its own.
  if (!MainSabre) return;
  ShowEffect(doubleSabreApp, false);
  ShowEffect(forceEclair, false);
  ShowEffect(forcePunch, false);
  InvokeRepeating(1, 1, [this] { PowerRandom(); });
}

// The pair comes from one prefab: the saber held by the steering hand is the main one, and the
// other copy in the same fighter is its second saber.
void Lightsaber::FindPair() {
  rd::HingeJoint* hinge = hinge_.get();
  rd::RigidBody* steeringHand = FighterParts::Body(parts.hand);
  if (hinge && steeringHand) MainSabre = hinge->connectedBody() == steeringHand;
  if (AutreSabre || !MainSabre) return;
  rd::GameObject* fighter = gameObject().parent();
  if (!fighter) return;
  for (Lightsaber* other : fighter->GetComponentsInChildren<Lightsaber>(true))
    if (other != this) AutreSabre.Reset(&other->gameObject());
}

void Lightsaber::PowerRandom() {
  // No draw outside the played round: the countdown and the wait after a decided round leave
  // the game's chances as they were, however many steps they run.
  if (powerAcitavtion || !SpecialMovesAllowed()) return;
  // Fifteen values, 0 to 14: 3 charges lightning, 5 charges the push, and the other thirteen
  // change nothing until the next second's draw.
  power = rd::Services::Of(world()).random().Range(0, kPowerDraws);
  if (power == kLightning) {
    ShowEffect(forceEclair, true);
    PlayClip(PowerAbilityElectric, 0.2f);
    powerAcitavtion = true;
  } else if (power == kPush) {
    ShowEffect(forcePunch, true);
    PlayClip(PowerAbilityForcePunch, 0.6f);
    powerAcitavtion = true;
  }
}

void Lightsaber::WeaponStep() {
  rd::RigidBody* body = rb.get();
  if (DoubleActive && body) body->AddImpulseAtPosition(lastDirection * (kDoublePull * world().time().fixedDeltaTime), body->position());
  // ReleasePower opens this box in the move that sets the cool-down to 10; it is shut when the
  // count has come down to 1.
  if (MainSabre && Cooldown == 1) SwitchBox(forceEclairPower, false);
}

void Lightsaber::SpecialMove() {
  PlayClip(PowerAbility);
  Cooldown = kCooldown;
  gesture.directionChosen = false;
  // The second saber still takes the cool-down and clears its gesture, but leaves the form alone.
  if (!MainSabre) return;
  Toggle();
  if (powerAcitavtion) ReleasePower();
}

void Lightsaber::Toggle() {
  DoubleActive = !DoubleActive;
  if (rd::BoxCollider* box = box_.get()) {
    box->SetSize(DoubleActive ? doubleSize : singleSize_);
    box->SetOffset(DoubleActive ? doubleOffset : singleOffset_);
  }
  if (rd::GameObject* second = AutreSabre.get()) {
    // The second saber comes back where the main one is now, and is moved before it is shown so
    // that it does not appear where it was put away.
    if (!DoubleActive) second->transform.SetPosition(gameObject().transform.position());
    second->SetActive(!DoubleActive);
  }
  ShowEffect(doubleSabreApp, DoubleActive);
  ApplyForm(DoubleActive ? doubleForm : singleForm);
}

// Values are set, not added, so repeated switches leave no drift.
void Lightsaber::ApplyForm(const SaberForm& form) {
  if (CollisionWeapon* stats = stats_.get()) {
    stats->DAMAGE = form.damage;
    stats->limbKnockback = form.limbKnockback;
    stats->smallLimbKnockback = form.smallLimbKnockback;
    stats->weaponKnockback = form.weaponKnockback;
  }
  if (rd::HingeJoint* hinge = hinge_.get()) hinge->SetLimits(-form.hingeLimit, form.hingeLimit);
}

// The power leaves from the saber along the aim: its own +y points where the stick last pointed.
// Each shows afresh, so its own lifetime starts over and it hides itself.
void Lightsaber::ReleasePower() {
  powerAcitavtion = false;
  // With Power at (1, 0) the aim is 0 and the shot is turned to -90, which lays its +y along +x;
  // at (0, 1) the aim is 90 and the shot stays at 0. A Power of zero also gives an aim of 0, so
  // the shot leaves to the right.
  const float aim = std::atan2(Power.y, Power.x) * 180 / 3.14159265f;
  const bool lightning = power == kLightning;
  ShowEffect(lightning ? forceEclair : forcePunch, false);
  const rd::Handle<rd::GameObject>& released = lightning ? forceEclairPower : forcePunchPower;
  SwitchBox(released, true);
  if (rd::GameObject* shot = released.get())
    RestartShot(*shot, gameObject().transform.position(), aim - 90, {}, ImpulseFrame::kWorld, isBlue);
  PlayClip(lightning ? PowerAbilityElectric : PowerAbilityForcePunch, lightning ? 0.7f : 0.8f);
}

namespace {

void ReadForm(rd::FieldReader& f, std::string_view key, SaberForm* form) {
  f.Object(key, [form](rd::FieldReader& r) {
    r.Float("DAMAGE", &form->damage, 0, 10).Float("chocpowerMember", &form->limbKnockback, 0, 1000);
    r.Float("chocpowerSmallMember", &form->smallLimbKnockback, 0, 1000);
    r.Float("chocpowerWeapon", &form->weaponKnockback, 0, 1000).Float("hingeLimit", &form->hingeLimit, 0, 180);
  });
}

}  // namespace

void Lightsaber::Fields(Lightsaber& s, rd::FieldReader& f) {
  f.Float("maniment", &s.handling, 0, 1e5f).Ref("rb", &s.rb);
  f.Ref("AutreSabre", &s.AutreSabre).Ref("doubleSabreApp", &s.doubleSabreApp);
  f.Ref("forceEclair", &s.forceEclair).Ref("forcePunch", &s.forcePunch);
  f.Ref("forceEclairPower", &s.forceEclairPower).Ref("forcePunchPower", &s.forcePunchPower);
  f.Vec2("doubleSize", &s.doubleSize).Vec2("doubleOffset", &s.doubleOffset);
  ReadForm(f, "singleForm", &s.singleForm);
  ReadForm(f, "doubleForm", &s.doubleForm);
  f.String("PowerAbility", &s.PowerAbility).String("PowerAbilityElectric", &s.PowerAbilityElectric);
  f.String("PowerAbilityForcePunch", &s.PowerAbilityForcePunch);
  f.Ref("positionCenter", &s.positionCenter).Ref("positionDirection", &s.positionDirection);
}

}  // namespace game
