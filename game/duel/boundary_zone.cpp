/*
 * Ends the round when a fighter's body reaches a zone. Touch asks WinnerForZoneContact which side
 * gains from the contact, and EndRound then closes the zones, freezes the heads, counts the round
 * and passes the result to the Manager. EndRound can also be called directly, without a contact.
 * Afterwards FixedUpdate runs a countdown that hides the transition curtains.
 */
#include "game/duel/boundary_zone.h"

#include <string_view>

#include "engine/core/field_reader.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/services/services.h"
#include "game/core/constant.h"
#include "game/core/layer.h"
#include "game/core/manager.h"
#include "game/duel/game_manager.h"

namespace game {

namespace {

// The boot weapon's objects keep their slot names ("Boot1", "Boot22"...) in the fight scene.
bool IsBoot(const rd::GameObject& o) { return std::string_view(o.name).starts_with("Boot"); }

rd::GameObject* FighterRoot(const rd::GameObject& body) {
  // The search starts at the parent and stops at the nearest ancestor with one of the two names;
  // it gives null when there is none.
  rd::GameObject* o = body.parent();
  while (o && o->name != "Perso" && o->name != "Perso 2") o = o->parent();
  return o;
}

}  // namespace

// The result names the winner, not the owner of the body: a red fighter's part gives kLeft. "Slice
// Teleportation" is let through on the two fighter layers only; on the Ghost layer its root still
// decides.
RoundSide WinnerForZoneContact(const rd::GameObject& body) {
  Layer layer = AsLayer(body.layer());
  bool teleport = body.name == "Slice Teleportation";
  if (layer == Layer::RedFighter && !teleport) return RoundSide::kLeft;
  if (layer == Layer::BlueFighter && !teleport) return RoundSide::kRight;
  // A boot in its normal state loses the round for whoever wears it; in its special state
  // (the weapon-special layers) it is on its way somewhere on purpose.
  if (IsBoot(body) && layer == Layer::BlueWeapon) return RoundSide::kRight;
  if (IsBoot(body) && layer == Layer::RedWeapon) return RoundSide::kLeft;
  // The Ghost layer no longer tells the team, so the name of the fighter's root has to.
  if (layer == Layer::Ghost) {
    rd::GameObject* root = FighterRoot(body);
    if (root && root->name == "Perso") return RoundSide::kRight;
    if (root && root->name == "Perso 2") return RoundSide::kLeft;
  }
  return RoundSide::kNone;
}

// Does nothing when the head is missing or has no rigid body.
void FreezeHead(rd::World& world, const char* name) {
  rd::GameObject* head = world.Find(name, true);
  if (auto* body = head ? head->GetComponent<rd::RigidBody>() : nullptr) body->SetConstraints(rd::kFreezeAll);
}

void FreezeHeads(rd::World& world) {
  for (const char* name : {"Tete", "Tete (3)"}) FreezeHead(world, name);
}

void CloseBoundaryZones(rd::World& world) {
  // Only the colliders are switched off. The zones themselves stay active, because the curtain
  // countdown still runs in their FixedUpdate.
  for (BoundaryZone* zone : world.FindObjectsOfType<BoundaryZone>(true))
    for (rd::Collider* c : zone->gameObject().GetComponents<rd::Collider>()) c->SetEnabled(false);
}

void DecideRound(bool leftWins) {
  // The conditional picks which of the two counters to raise. This happens before EndStoryMode, so
  // the score already includes the round by then.
  if (GameManager* config = GameManager::Existing()) (leftWins ? config->LeftVictory : config->RightVictory) += 1;
  if (Manager* m = Manager::Existing()) m->EndStoryMode(leftWins);
}

void BoundaryZone::Start() {
  auto head = [this](const char* name, rd::Handle<rd::RigidBody>& out) {
    // A body already set from the data is kept; the lookup by name is only a fallback.
    if (out) return;
    if (rd::GameObject* o = world().Find(name, true)) out.Reset(o->GetComponent<rd::RigidBody>());
  };
  head("Tete", rbPlayer1);
  head("Tete (3)", rbPlayer2);
  // Our fight scene keeps both sticks on one object, "Sticks".
  auto stick = [this](const char* name, rd::Handle<rd::GameObject>& out) {
    // Both handles can end up on the same "Sticks" object. ShowSticks then sets it twice to the
    // same state, which does no harm.
    rd::GameObject* o = world().Find(name, true);
    out.Reset(o ? o : world().Find("Sticks", true));
  };
  stick("Right Joystick", RightJoy);
  stick("Left Joystick", LeftJoy);
}

void BoundaryZone::FixedUpdate() {
  // The countdown rests at 1. EndRound sets it to 200, so the curtains go 160 steps later, at
  // kCurtainStep.
  if (timeToReset < 2) return;
  --timeToReset;
  if (timeToReset != kCurtainStep) return;
  if (GameManager* config = GameManager::Existing())
    for (auto& curtain : config->transitionCurtains)
      if (curtain) curtain->SetActive(false);
}

void BoundaryZone::Touch(rd::GameObject& body) {
  // STOP is tested here and not in EndRound, so a direct caller of EndRound has to make its own
  // check.
  if (STOP) return;
  RoundSide side = WinnerForZoneContact(body);
  if (side != RoundSide::kNone) EndRound(side == RoundSide::kLeft);
}

void BoundaryZone::EndRound(bool leftWins) {
  // The old rating prompt: after ten rounds by zone, the sticks give way to the question.
  GameManager* config = GameManager::Existing();
  // The count is read before this round is added, so the sticks are first hidden at a round that
  // ends with ten already counted.
  if (config && config->roundsPlayed > 9 && rd::Services::Of(world()).prefs().GetInt("hasRated") == 0)
    ShowSticks(false);
  // Closed before the round is decided, so that contacts in other zones cannot decide it again.
  CloseBoundaryZones(world());
  STOP = true;
  for (auto* head : {rbPlayer1.get(), rbPlayer2.get()})
    if (head) head->SetConstraints(rd::kFreezeAll);
  timeToReset = 200;
  if (config) config->roundsPlayed += 1;
  DecideRound(leftWins);
}

void BoundaryZone::ShowSticks(bool shown) {
  for (auto& stick : {RightJoy, LeftJoy})
    if (rd::GameObject* o = stick.get()) o->SetActive(shown);
}

void BoundaryZone::checkTouch(bool btYes) {
  rd::Services& services = rd::Services::Of(world());
  // Stored for either answer, since EndRound hides the sticks only while this value is 0.
  services.prefs().SetInt("hasRated", 1);
  if (btYes)
    services.system().OpenLink(std::string("market://details?id=") + Constant::APPLICATION_ID);
  else
    ShowSticks(true);
}

void BoundaryZone::Fields(BoundaryZone& e, rd::FieldReader& f) {
  f.Bool("Bomb", &e.Bomb).Ref("rbjoueur1", &e.rbPlayer1).Ref("rbjoueur2", &e.rbPlayer2);
}

}  // namespace game
