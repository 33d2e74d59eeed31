#include "game/weapons/stance_throw/saw.h"

#include "engine/core/field_reader.h"
#include "engine/core/game_object.h"
#include "engine/render/sprite_renderer.h"
#include "game/weapons/stance_throw/weapon_shape_fields.h"

namespace game {

namespace {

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
  if (HeldInOtherHand(*this)) handling = 0;
  if (rd::GameObject* effect = skillEffect.get()) effect->SetActive(false);
}

void Saw::SpecialMove() {
  if (rd::GameObject* effect = skillEffect.get()) effect->SetActive(true);
  PlayClip(PowerAbility);
  Cooldown = kCooldown;
  gesture.directionChosen = false;
  std::vector<rd::GameObject*> carried;
  CollectCarried(gameObject(), carried);
  pulses_.resize(carried.size());
  for (size_t i = 0; i < carried.size(); ++i) pulses_[i].Set(*carried[i], kGrowth);
}

void Saw::WeaponStep() {
  if (Cooldown == kShrinkAt) Shrink();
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
