#include "game/weapons/effects/electric_field.h"

#include "engine/audio/audio_source.h"
#include "engine/core/field_reader.h"
#include "engine/core/game_object.h"
#include "engine/physics/rigid_body.h"
#include "game/duel/foot.h"
#include "game/weapons/collider_switch_off.h"
#include "game/weapons/effect_markers.h"
#include "game/weapons/effects/effect_sound.h"

namespace game {

void ElectricField::Start() {
  if (!source) source = EffectSource(world());
}

void ElectricField::OnTriggerEnter(const rd::Collision& c) {
  if (!c.other) return;
  rd::GameObject* fighter = c.other->parent();
  if (!fighter) return;
  ParentStick.Reset(fighter);
  if (!IsTeleportable(*c.other)) ColliderSwitchOff::On(gameObject()).SwitchOff(*fighter);
  for (rd::RigidBody* body : fighter->GetComponentsInChildren<rd::RigidBody>()) {
    if (IsTeleportable(body->gameObject())) continue;
    if (auto* foot = body->gameObject().GetComponent<Foot>()) foot->pushingUp = false;
    held_.push_back({rd::Handle<rd::RigidBody>(body), body->constraints()});
    body->SetConstraints(rd::kFreezeRotation);
  }
  PlayEffectSound(source.get(), PowerAbility1);
}

// The token gives the colliders back by itself when the field goes; the turning comes back here.
void ElectricField::Release() {
  // Latest first, so a body struck twice ends with what it had before the first strike.
  for (auto h = held_.rbegin(); h != held_.rend(); ++h)
    if (rd::RigidBody* body = h->body.get()) body->SetConstraints(h->constraints);
  held_.clear();
}

void ElectricField::Fields(ElectricField& e, rd::FieldReader& f) {
  f.Ref("source", &e.source).String("PowerAbility1", &e.PowerAbility1);
}

}  // namespace game
