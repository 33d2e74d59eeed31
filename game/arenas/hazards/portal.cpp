/*
 * Teleports fighters and marked objects to a partner portal. OnTriggerEnter sorts what came in and
 * hands it to SendFighter or SendObject; a fighter's colliders and constraints are saved here, and
 * FixedUpdate or OnDisable later gives them back through RestoreFighter. The sending portal writes
 * its partner's TimeRecovery, which keeps the arrival from being sent straight back.
 */
#include "game/arenas/hazards/portal.h"

#include "engine/core/contact.h"
#include "engine/core/field_reader.h"
#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "game/arenas/hazards/teleportable.h"

namespace game {

namespace {

void LiftFoot(rd::RigidBody& body) {
  for (auto& part : body.gameObject().components())
    if (auto* foot = dynamic_cast<PortalFoot*>(part.get())) foot->LeaveGround();
}


}  // namespace

void Portal::Fields(Portal& p, rd::FieldReader& f) {
  f.Ref("AutrePortal", &p.OtherPortal).Int("timeToDesactive", &p.timeToDeactivate, 1, 1000000)
      .String("PowerAbility1", &p.PowerAbility1);
}

// A partner that is unset or hidden counts as none, and then nothing is teleported.
Portal* Portal::Partner() const {
  rd::GameObject* other = OtherPortal.get();
  if (!other || !other->activeInHierarchy()) return nullptr;
  return other->GetComponent<Portal>();
}

void Portal::OnEnable() {
  TimeRecovery = 0;
  time = 0;
}

void Portal::OnDisable() {
  TimeRecovery = 0;
  // A fighter caught half-way would be left without colliders for the rest of the round.
  if (restoring()) RestoreFighter();
  TimeUndoRotation = 0;
}

void Portal::FixedUpdate() {
  // No counter runs in this scene, so the portal does not time out there.
  if (world().activeScene() == "Menu1") return;
  if (TimeRecovery > 0) --TimeRecovery;
  // The age goes on counting during a restore, so a portal past its time hides on the first step
  // after the restore is over.
  if (++time >= timeToDeactivate && !restoring()) {
    time = 0;
    gameObject().SetActive(false);
    return;
  }
  // Counts 10 down to 1 in nine steps and restores there; the step after brings it to 0, and only
  // then can the portal take something new.
  if (restoring() && --TimeUndoRotation == 1) RestoreFighter();
}

void Portal::RestoreFighter() {
  for (auto& collider : switchedOff_)
    if (rd::Collider* c = collider.get()) c->SetEnabled(true);
  switchedOff_.clear();
  // If the round was decided while the fighter was in transit, its bodies are frozen instead of
  // getting their old constraints back.
  bool decided = RoundIsOver();
  for (auto& [handle, constraints] : savedConstraints_)
    if (rd::RigidBody* body = handle.get()) {
      LiftFoot(*body);
      body->SetConstraints(decided ? rd::kFreezeAll : constraints);
    }
  savedConstraints_.clear();
}

void Portal::OnTriggerEnter(const rd::Collision& c) {
  Portal* partner = Partner();
  if (TimeRecovery != 0 || restoring() || !partner || !c.other) return;
  DistanceToTeleport = partner->transform().position() - transform().position();
  if (c.other->GetComponentInParent<teleportable>()) {
    if (auto* body = c.other->GetComponentInParent<rd::RigidBody>()) SendObject(*body, *partner);
  } else if (IsFighterLayer(c.otherLayer)) {
    // The touching part's parent stands for the whole fighter; a part without a parent is taken
    // alone.
    SendFighter(c.other->parent() ? *c.other->parent() : *c.other, *partner);
  }
}

void Portal::SendObject(rd::RigidBody& body, Portal& partner) {
  // Placed at once, keeping its speed, so it flies on out of the other portal.
  int saved = body.constraints();
  body.SetFreezeRotation(true);
  // This sum is the partner's own position. A fighter's bodies are shifted instead: from a portal
  // at (0, 0) to one at (30, 5), a hand at (1, 2) lands at (31, 7).
  body.SetPosition(transform().position() + DistanceToTeleport);
  body.SetConstraints(saved);
  partner.TimeRecovery = kObjectRecovery;
}

void Portal::SendFighter(rd::GameObject& fighter, Portal& partner) {
  TimeRecovery = partner.TimeRecovery = kFighterRecovery;
  ParentStick.Reset(&fighter);
  // Only the colliders that were on come back: a part the fight had switched off stays off.
  switchedOff_.clear();
  for (rd::Collider* collider : fighter.GetComponentsInChildren<rd::Collider>(true))
    if (collider->enabled()) {
      collider->SetEnabled(false);
      switchedOff_.push_back(rd::Handle<rd::Collider>(collider));
    }
  savedConstraints_.clear();
  for (rd::RigidBody* body : fighter.GetComponentsInChildren<rd::RigidBody>(true)) {
    if (body->gameObject().GetComponent<teleportable>()) continue;
    LiftFoot(*body);
    // Read before the freeze below, or the frozen rotation would be saved as the body's own.
    savedConstraints_.push_back({rd::Handle<rd::RigidBody>(body), body->constraints()});
    body->SetFreezeRotation(true);
    body->SetPosition(body->position() + DistanceToTeleport);
  }
  sound_.Play(world(), PowerAbility1);
  TimeUndoRotation = kRestoreSteps;
}

}  // namespace game
