/*
 * Freezes the turning of a fighter touched by the other side's weapon part and undoes it through a
 * timer. OnTriggerEnter remembers the fighter in ParentStick and raises Eletric; ElectricChange,
 * called after the delay, reads that handle, hides the effect and lowers the flag so that the next
 * touch counts.
 */
#include "game/weapons/effects/stun.h"

#include "engine/audio/audio_source.h"
#include "engine/core/field_reader.h"
#include "engine/core/game_object.h"
#include "engine/physics/rigid_body.h"
#include "game/core/layer.h"
#include "game/weapons/effect_markers.h"
#include "game/weapons/effects/effect_sound.h"

namespace game {

namespace {

// A blue weapon part touching the red fighter, or a red one touching the blue fighter.
bool StrikesOtherSide(int ownLayer, int otherLayer) {
  const Layer own = AsLayer(ownLayer), other = AsLayer(otherLayer);
  return (own == Layer::BlueWeapon && other == Layer::RedFighter) || (own == Layer::RedWeapon && other == Layer::BlueFighter);
}

}  // namespace

void Stun::Start() {
  if (!source) source = EffectSource(world());
}

void Stun::OnTriggerEnter(const rd::Collision& c) {
  // A fighter can touch with several parts, so Eletric must drop the later touches, which would
  // otherwise each queue another ElectricChange and could end a stun early. A fighter on the ghost
  // layer matches neither side and is not stunned.
  if (Eletric || !c.other || !StrikesOtherSide(gameObject().layer(), c.otherLayer)) return;
  rd::GameObject* fighter = c.other->parent();
  if (!fighter) return;
  ParentStick.Reset(fighter);
  if (rd::GameObject* effect = EffetLier.get()) effect->SetActive(true);
  // Or-ing keeps any position freeze a part already has.
  for (rd::RigidBody* body : fighter->GetComponentsInChildren<rd::RigidBody>())
    if (!IsTeleportable(body->gameObject())) body->SetConstraints(body->constraints() | rd::kFreezeRotation);
  Eletric = true;
  Invoke(kStunSeconds, [this] { ElectricChange(); });
  PlayEffectSound(source.get(), PowerAbility);
}

// A body pinned in place on purpose (both position axes, nothing else) keeps its freeze.
void Stun::ElectricChange() {
  if (rd::GameObject* fighter = ParentStick.get())
    for (rd::RigidBody* body : fighter->GetComponentsInChildren<rd::RigidBody>())
      if (!IsTeleportable(body->gameObject()) && body->constraints() != rd::kFreezePosition)
        body->SetConstraints(body->constraints() & ~rd::kFreezeRotation);
  if (rd::GameObject* effect = EffetLier.get()) effect->SetActive(false);
  Eletric = false;
}

void Stun::Fields(Stun& s, rd::FieldReader& f) {
  f.Ref("EffetLier", &s.EffetLier).Ref("source", &s.source).String("PowerAbility", &s.PowerAbility);
}

}  // namespace game
