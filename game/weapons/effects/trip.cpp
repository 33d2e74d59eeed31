/*
 * Makes a touching fighter slip and hides its own object when the time is up. Touched picks up to
 * two parts tagged "pointfaible", saves their drag and starts the count; FixedUpdate spins them;
 * hiding runs OnDisable and so StandUp, the one place that undoes the slip. Etat ties these
 * together: it blocks a second fighter and makes StandUp do nothing when nobody slips.
 */
#include "game/weapons/effects/trip.h"

#include "engine/audio/audio_source.h"
#include "engine/core/field_reader.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/rigid_body.h"
#include "engine/services/services.h"
#include "game/core/layer.h"
#include "game/duel/balance.h"
#include "game/weapons/effects/effect_sound.h"

namespace game {

namespace {

void SetBalance(rd::RigidBody& part, bool on) {
  if (auto* balance = part.gameObject().GetComponent<Balance>()) balance->SetEnabled(on);
}

}  // namespace

void Trip::OnEnable() {
  Etat = false;
  timeDisapear = 0;
  if (!source) source = EffectSource(world());
}

void Trip::Touched(const rd::Collision& c) {
  const Layer layer = AsLayer(c.otherLayer);
  if (Etat || !c.other || (layer != Layer::BlueFighter && layer != Layer::RedFighter)) return;
  rd::GameObject* fighter = c.other->parent();
  if (!fighter) return;
  Parentstick.Reset(fighter);
  rotationSide = rd::Services::Of(world()).Stream("banana").Range(0, 2) == 0 ? kSpin : -kSpin;
  Corps1.Reset(nullptr);
  Corps2.Reset(nullptr);
  for (rd::RigidBody* body : fighter->GetComponentsInChildren<rd::RigidBody>()) {
    if (body->gameObject().tag != "pointfaible") continue;
    // With three weak points the second is overwritten by the third; with one, Corps2 stays null
    // and is skipped.
    if (!Corps1) Corps1.Reset(body);
    else Corps2.Reset(body);
  }
  for (int i = 0; i < 2; ++i)
    if (rd::RigidBody* part = (i ? Corps2 : Corps1).get()) {
      // Saved before Slip overwrites it, under the index StandUp reads back.
      savedDrag_[i] = part->drag();
      Slip(*part);
    }
  Etat = true;
  timeDisapear = kTripSteps;
  PlayEffectSound(source.get(), PowerAbility);
}

void Trip::Slip(rd::RigidBody& part) {
  part.SetDrag(kSlipDrag);
  SetBalance(part, false);
}

void Trip::FixedUpdate() {
  if (!Etat) return;
  timeDisapear -= 1;
  const float spin = rotationSide * world().time().fixedDeltaTime;
  for (auto* part : {&Corps1, &Corps2})
    if (rd::RigidBody* body = part->get()) body->AddAngularImpulse(spin);
  // The count goes from 40 to 1 in 39 steps, the last still adding its spin.
  if (timeDisapear <= 1) gameObject().SetActive(false);  // standing up again goes with hiding
}

void Trip::StandUp() {
  if (!Etat) return;
  for (int i = 0; i < 2; ++i)
    if (rd::RigidBody* part = (i ? Corps2 : Corps1).get()) {
      part->SetDrag(savedDrag_[i]);
      SetBalance(*part, true);
    }
  Corps1.Reset(nullptr);
  Corps2.Reset(nullptr);
  Etat = false;
}

void Trip::Fields(Trip& t, rd::FieldReader& f) { f.Ref("source", &t.source).String("PowerAbility", &t.PowerAbility); }

}  // namespace game
