/*
 * Runs one survival enemy through its repeated lives in a pool. Awake sets up its steering and
 * body parts once and records the rest pose; Spawn then puts it back into that pose for each new
 * life and gives it someone to chase. FixedUpdate drives the rest, counting the waits in physics
 * steps. KnockOut only starts a countdown, at whose end the object is hidden, and OnDisable then
 * takes it off the round's list.
 */
#include "game/modes/survival/ai_survival.h"

#include <cmath>

#include "engine/core/field_reader.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/text_renderer.h"
#include "game/duel/ai_brain.h"
#include "game/duel/balance.h"
#include "game/duel/fighter_health_bar.h"
#include "game/duel/foot.h"
#include "game/duel/leg.h"
#include "game/duel/player_direction.h"
#include "game/duel/reskin_character.h"
#include "game/modes/survival/map_survival_manager.h"
#include "game/modes/survival/survival_enemy_part.h"
#include "game/strings_sound/resource_manager.h"

namespace game {

// Enemies come from pools long after the scene's fighters were seated, so each brings its own
// decisions: a wanderer that runs at whatever it is given to chase.
void AISurvival::Awake() {
  // A controller set in the data wins; the search through the children is only a fallback.
  if (!controller) controller.Reset(gameObject().GetComponentInChildren<PlayerDirection>(true));
  if (PlayerDirection* mover = controller.get()) {
    // A brain already on the object is kept, so there is never a second one added beside it.
    if (!mover->gameObject().GetComponent<IOpponentBrain>()) mover->gameObject().AddComponent<AiBrain>();
    mover->AiMaster = true;
    mover->IsHuman = false;
    mover->speed = speed;
  }
  RecordRestPose();
  if (rd::GameObject* tag = label.get())
    if (auto* text = tag->GetComponent<rd::TextRenderer>()) text->text = ResourceManager::GetString("survival_boss");
  // Every part reacts to the player's blows and body: the template is the plain fighter.
  for (rd::RigidBody* body : gameObject().GetComponentsInChildren<rd::RigidBody>(true)) {
    rd::GameObject& part = body->gameObject();
    SurvivalEnemyPart* reaction = part.GetComponent<SurvivalEnemyPart>();
    if (!reaction) reaction = part.AddComponent<SurvivalEnemyPart>();
    reaction->enemy.Reset(this);
  }
}

// Stores each body's offset from the root, and its rotation, for Spawn to restore. With the root
// at (2, 0) and a body at (2, 1.5) the offset is (0, 1.5), so a spawn at (10, 3) puts that body at
// (10, 4.5). It appends to pose_, so it must run only once per object, before the bodies have
// moved.
void AISurvival::RecordRestPose() {
  rd::Vec2 origin = transform().position();
  for (rd::RigidBody* body : gameObject().GetComponentsInChildren<rd::RigidBody>(true)) {
    RestPose pose;
    pose.body.Reset(body);
    pose.offset = body->transform().position() - origin;
    pose.rotation = body->transform().rotation();
    pose_.push_back(pose);
  }
}

// Undoes what the last knock-out left behind: a pooled enemy comes back with its limbs switched
// off and its hit points spent.
void AISurvival::OnEnable() {
  HP_Enemy_Survival = static_cast<int>(level) + 1;
  vanishIn_ = 0;
  SetLimbsWorking(true);
}

// Hidden by the knock-out's end, a new piece or anything else: the round no longer waits for it.
void AISurvival::OnDisable() {
  vanishIn_ = 0;
  if (MapSurvivalManager* run = MapSurvivalManager::Existing()) run->RemoveAIListCurrentRound(*this);
}

void AISurvival::Spawn(rd::Vec2 at, rd::GameObject* chase) {
  spawnPoint_ = at;
  transform().SetPosition(at);
  // Each body is placed by itself, and its speeds are cleared so that motion from the previous
  // life does not carry over into this one.
  for (RestPose& pose : pose_) {
    rd::RigidBody* body = pose.body.get();
    if (!body) continue;
    body->SetPosition(at + pose.offset);
    body->SetRotation(pose.rotation);
    body->SetVelocity({});
    body->SetAngularVelocity(0);
  }
  HP_Enemy_Survival = static_cast<int>(level) + 1;
  vanishIn_ = 0;
  // The enemy may have been hidden while paused, and would otherwise come back standing still.
  SetPaused(false);
  if (PlayerDirection* mover = controller.get()) {
    mover->target.Reset(chase);
    mover->speed = speed;
  }
  SetLimbsWorking(true);
}

// Starts the knock-out. An enemy already knocked out or hidden is refused, so further blows
// neither restart the countdown nor score again. With scores false it goes down without credit.
void AISurvival::KnockOut(bool scores) {
  if (knockedOut() || !gameObject().activeInHierarchy()) return;
  vanishIn_ = kVanishSteps;
  SetLimbsWorking(false);
  MapSurvivalManager* run = MapSurvivalManager::Existing();
  FighterHealthBar* player = run ? run->hpPlayer.get() : nullptr;
  // Each enemy is worth one more than its BonusScore, so a bonus of 4 adds 5. A dead player gains
  // nothing.
  if (scores && player && !player->dead()) player->TimeRecord += BonusScore + 1;
}

// A knocked-out enemy goes limp: no steering, no righting torso, no stepping legs.
void AISurvival::SetLimbsWorking(bool on) {
  if (PlayerDirection* mover = controller.get()) mover->SetEnabled(on);
  for (Balance* b : gameObject().GetComponentsInChildren<Balance>(true)) b->SetEnabled(on);
  for (Foot* f : gameObject().GetComponentsInChildren<Foot>(true)) f->SetEnabled(on);
  for (Leg* l : gameObject().GetComponentsInChildren<Leg>(true)) l->SetEnabled(on);
}

// A paused enemy stands still and harms nobody: the player is dead, waiting for the revival.
void AISurvival::SetPaused(bool paused) {
  paused_ = paused;
  if (PlayerDirection* mover = controller.get()) mover->AiPause = paused;
}

// Tries the controller's torso point, then the first recorded body, then the root, so callers get
// a position even from an incomplete enemy.
rd::Vec2 AISurvival::torsoPosition() const {
  const PlayerDirection* mover = controller.get();
  if (mover && mover->RelativeTorsoPoint) return mover->RelativeTorsoPoint.get()->position();
  return pose_.empty() || !pose_.front().body ? transform().position() : pose_.front().body->position();
}

// The character's look goes on after the template's own dressing has run at its start.
void AISurvival::Dress() {
  // Set before the skin is looked at, so an enemy without one is not tried again on every step.
  dressed_ = true;
  if (skin.empty()) return;
  if (ReSkinCharacter* look = gameObject().GetComponent<ReSkinCharacter>()) look->Dress(skin);
}

// Limits how often a touch counts: a true answer starts the wait, and calls until it has run out
// get false.
bool AISurvival::TakeTouchTurn() {
  if (touchWait_ > 0) return false;
  touchWait_ = kTouchEvery;
  return true;
}

void AISurvival::HopTowardLedge() {
  // Counts down and carries on in the very step that reaches zero: from 3, two steps return early
  // and the third may hop. FixedUpdate skips this call for a paused or knocked-out enemy, so the
  // wait stands still then.
  if (hopWait_ > 0 && --hopWait_ > 0) return;
  const PlayerDirection* mover = controller.get();
  const rd::GameObject* chased = mover ? mover->target.get() : nullptr;
  if (!chased || pose_.empty() || !pose_.front().body) return;
  rd::Vec2 from = torsoPosition();
  rd::Vec2 to = chased->transform.position();
  rd::RigidBody* torso = mover->RelativeTorsoPoint ? mover->RelativeTorsoPoint.get() : pose_.front().body.get();
  bool standing = std::abs(torso->velocity().y) < 0.5f;
  // Hops only when the target is high enough above, near enough to the side, and the torso is
  // hardly moving up or down. A refusal leaves hopWait_ at zero, so the next step tries again.
  if (to.y - from.y < kHopWhenAbove || std::abs(to.x - from.x) > kHopReach || !standing) return;
  hopWait_ = kHopEvery;
  float side = to.x > from.x ? kHopSideSpeed : -kHopSideSpeed;
  // All the bodies get the same upward speed and the same sideways push, so the figure rises as a
  // whole instead of being dragged up by one part.
  for (RestPose& pose : pose_)
    if (rd::RigidBody* body = pose.body.get()) body->SetVelocity({body->velocity().x + side, kHopSpeed});
}

void AISurvival::FollowWithLabel() {
  rd::GameObject* tag = label.get();
  if (!tag) return;
  tag->SetActive(!knockedOut());
  tag->transform.SetPosition(torsoPosition() + rd::Vec2{0, kLabelHeight});
}

void AISurvival::FixedUpdate() {
  if (!dressed_) Dress();
  if (touchWait_ > 0) --touchWait_;
  if (!knockedOut() && !paused()) HopTowardLedge();
  FollowWithLabel();
  // The fall is measured from this life's spawn height, as pieces may lie at different heights,
  // and it scores for the player like a blow.
  if (!knockedOut() && torsoPosition().y < spawnPoint_.y - kFallDepth) KnockOut(true);  // fallen off the piece
  // Hiding the object triggers OnDisable, which tells the round that this enemy is gone.
  if (vanishIn_ > 0 && --vanishIn_ == 0) gameObject().SetActive(false);
}

void AISurvival::Fields(AISurvival& a, rd::FieldReader& f) {
  using L = LevelEnemySurvival;
  // Data names a level by these strings, so a new level has to be added here as well as to the
  // enum.
  f.Enum("level", &a.level,
         {{"HP1", L::HP1}, {"HP2", L::HP2}, {"HP3", L::HP3}, {"HP4", L::HP4}, {"HP5", L::HP5}, {"HP6", L::HP6},
          {"HP7", L::HP7}, {"HP8", L::HP8}, {"HP_Boss1", L::HP_Boss1}, {"HP_Boss2", L::HP_Boss2}});
  f.Float("BonusScore", &a.BonusScore, 0, 1000).Float("ImpactPower", &a.ImpactPower, 0, 1000);
  f.Float("speed", &a.speed, 0, 100).String("skin", &a.skin).Ref("controller", &a.controller).Ref("label", &a.label);
}

}  // namespace game
