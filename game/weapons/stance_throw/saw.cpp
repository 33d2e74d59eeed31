/*
 * Makes the saw's parts grow for a while and return to size, with two copies acting as one. The
 * steering copy finds the other under the fighter in Start, and from then on its SpecialMove and
 * WeaponStep call Grow and Shrink on both. Each copy keeps its own list of scale pulses, which
 * Grow fills and Shrink empties.
 */
#include "game/weapons/stance_throw/saw.h"

#include "engine/core/field_reader.h"
#include "engine/core/game_object.h"
#include "engine/render/sprite_renderer.h"
#include "game/weapons/stance_throw/weapon_shape_fields.h"

namespace game {

namespace {

// Goes depth first through all levels below o; a nested saw is left out, but its children are
// still collected.
void CollectCarried(rd::GameObject& o, std::vector<rd::GameObject*>& out) {
  for (rd::GameObject* child : o.children()) {
    if (!child->GetComponent<Saw>()) out.push_back(child);
    CollectCarried(*child, out);
  }
}

}  // namespace

void Saw::Start() {
  TakeSideFromLayer(*this);
  WeaponBehaviour::Start();
  handlingTarget = HandlingTarget::kArm;
  handlingFromLastStep = true;
  usedColour = kUsedBlack;
  // The test compares against the hand that the shared start finds, so it has to come after that
  // call.
  follows_ = HeldInOtherHand(*this);
  if (follows_) {
    handling = 0;
    freezeAbove = -1;  // the cool-down never goes below 0: the gesture is never watched here
  } else if (rd::GameObject* fighter = parts.root.get()) {
    for (Saw* other : fighter->GetComponentsInChildren<Saw>(true))
      if (other != this) partner_.Reset(other);
  }
  if (rd::GameObject* effect = skillEffect.get()) effect->SetActive(false);
}

void Saw::DoAttack() {
  if (!follows_) WeaponBehaviour::DoAttack();
}

void Saw::SpecialMove() {
  PlayClip(PowerAbility);
  Grow();
  if (Saw* other = partner_.get()) other->Grow();
}

void Saw::Grow() {
  if (rd::GameObject* effect = skillEffect.get()) effect->SetActive(true);
  Cooldown = kCooldown;
  gesture.directionChosen = false;
  std::vector<rd::GameObject*> carried;
  CollectCarried(gameObject(), carried);
  // Pulses are matched to parts by position, so a second Grow meets the same parts and keeps their
  // saved sizes: a scale of 1.5 goes to 3 and stays 3, not 6.
  pulses_.resize(carried.size());
  for (size_t i = 0; i < carried.size(); ++i) pulses_[i].Set(*carried[i], kGrowth);
}

// The steering hand's copy ends the growth of both, so the pair shrinks on one step whichever
// copy the world steps first.
void Saw::WeaponStep() {
  // The equality picks out one step of the count-down, 220 - 135 = 85 steps after Grow.
  if (follows_ || Cooldown != kShrinkAt) return;
  Shrink();
  if (Saw* other = partner_.get()) other->Shrink();
}

void Saw::Shrink() {
  for (ScalePulse& pulse : pulses_) pulse.Restore();
  pulses_.clear();
  if (rd::GameObject* effect = skillEffect.get()) effect->SetActive(false);
}

void Saw::Fields(Saw& s, rd::FieldReader& f) {
  ReadWeaponShapeFields(s, f);
  f.Ref("skillEffect", &s.skillEffect).Ref("symboleUlt", &s.ImageIsReady).String("PowerAbility", &s.PowerAbility);
}

}  // namespace game
