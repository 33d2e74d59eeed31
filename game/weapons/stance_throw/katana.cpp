#include "game/weapons/stance_throw/katana.h"

#include "engine/core/field_reader.h"
#include "engine/core/game_object.h"
#include "engine/physics/hinge_joint.h"
#include "engine/physics/rigid_body.h"
#include "game/core/weapon_catalogue.h"
#include "game/weapons/stance_throw/weapon_shape_fields.h"

namespace game {

void Katana::Start() {
  TakeSideFromLayer(*this);
  WeaponBehaviour::Start();
  handlingFromLastStep = true;
}

void Katana::FixedUpdate() {
  insideStep_ = true;
  WeaponBehaviour::FixedUpdate();
  insideStep_ = false;
}

// In a step the stance counts down before the move is served, so a move started by the gesture
// is first counted on the next step, as one started by the button between steps.
void Katana::WeaponStep() {
  if (startedThisStep_) {
    startedThisStep_ = false;
    return;
  }
  if (FireCooldown <= 0) return;
  if (--FireCooldown == 2) {
    handlingScale = 1;
    if (rd::GameObject* flame = fire.get()) flame->SetActive(false);
  }
}

void Katana::SpecialMove() {
  PlayClip(PowerAbility);
  Cooldown = kCooldown;
  gesture.directionChosen = false;
  if (rd::GameObject* flame = fire.get()) flame->SetActive(true);
  FireCooldown = kStanceSteps;
  handlingScale = kStanceFactor;
  startedThisStep_ = insideStep_;
}

namespace {

// The catalogue's second slot of the weapon whose first slot the leading blade is named after.
const std::string* SecondSlotAfter(const std::string& leadName) {
  for (const WeaponSlots& row : WeaponCatalogue::Global().rows()) {
    if (row.blueFirst == leadName) return &row.blueSecond;
    if (row.redFirst == leadName) return &row.redSecond;
  }
  return nullptr;
}

}  // namespace

void FireBladeStance::Start() {
  Katana::Start();
  TakeOtherHand();
}

void FireBladeStance::TakeOtherHand() {
  rd::GameObject* hand = parts.otherHand.get();
  rd::GameObject* fighter = parts.root.get();
  rd::GameObject& blade = gameObject();
  if (!hand || !fighter || HeldInOtherHand(*this)) return;
  if (rd::GameObject* lead = blade.parent())
    if (const std::string* slot = SecondSlotAfter(lead->name); slot && !slot->empty()) blade.name = *slot;
  blade.SetParent(fighter, true);
  blade.transform.SetPosition(hand->transform.position());
  auto* grip = blade.AddComponent<rd::HingeJoint>();
  grip->SetConnectedBody(hand->GetComponent<rd::RigidBody>());
  grip->SetLimits(-kGripLimit, kGripLimit);
  grip->SetUseLimits(true);
}

void Katana::Fields(Katana& k, rd::FieldReader& f) {
  ReadWeaponShapeFields(k, f);
  f.Ref("fire", &k.fire).Ref("fxSkill", &k.fire).String("PowerAbility", &k.PowerAbility);
}

}  // namespace game
