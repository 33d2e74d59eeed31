/*
 * Runs the pair of gloves from one leader: Start settles which glove leads, and the other does
 * nothing in its attack, step and disable calls. A use sets UltTime, which StepMove counts down
 * through the rush, the firing of the fists and the return of the gloves, while WeaponStep also
 * lets the off hand follow the aim. The leader reaches its partner through AutreGloves to move,
 * hide and colour it. OnDisable puts the pair back in order if the move is cut short.
 */
#include "game/weapons/leap_lunge_rocket/rocket_gloves.h"

#include <cmath>

#include "engine/audio/audio_source.h"
#include "engine/core/field_reader.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/circle_collider.h"
#include "engine/physics/collider.h"
#include "engine/physics/hinge_joint.h"
#include "engine/physics/point_force.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/sprite_renderer.h"
#include "game/duel/player_direction.h"
#include "game/weapons/dash_effects.h"
#include "game/weapons/leap_lunge_rocket/rocket_fist.h"
#include "game/weapons/weapon_effect_helpers.h"

namespace game {

void RocketGlove::Start() {
  TakeSideFromLayer(*this);
  if (!source) source.Reset(gameObject().GetComponent<rd::AudioSource>());
  WeaponBehaviour::Start();
  if (!BoomGrab) BoomGrab.Reset(gameObject().GetComponent<rd::HingeJoint>());
  if (rd::HingeJoint* grip = BoomGrab.get()) grip->SetEnabled(true);
  // BoomGrab has to be set by now, since FindPair tells the leader by the body that joint is
  // connected to. The early return and Burn below use what it finds.
  FindPair();
  if (!leads_) return;
  for (const rd::Handle<rd::GameObject>& fist : {PunchJet1, PunchJet2}) {
    if (RocketFist* f = Fist(fist); f && f->blast)
      SetUpKnockBack(f->blast->GetComponent<rd::PointForce>(), f->blast->GetComponent<rd::CircleCollider>(),
                     kKnockBackStrength, kKnockBackRadius);
    if (rd::GameObject* o = fist.get()) o->SetActive(false);
  }
  Burn(false);
}

// Both gloves come from one prefab: the one held by the steering hand leads, the other copy in
// the same fighter is its partner. Only the leader has the fists (a side keeps one set of effects).
void RocketGlove::FindPair() {
  rd::HingeJoint* grip = BoomGrab.get();
  rd::RigidBody* steeringHand = FighterParts::Body(parts.hand);
  // With no joint or no steering hand, leads_ keeps its value, which starts as true, so a glove
  // that cannot tell acts as the leader.
  if (grip && steeringHand) leads_ = grip->connectedBody() == steeringHand;
  if (!leads_) return;
  if (!AutreMain) AutreMain.Reset(FighterParts::Body(parts.otherHand));
  rd::GameObject* fighter = gameObject().parent();
  if (!AutreGloves && fighter)
    for (RocketGlove* other : fighter->GetComponentsInChildren<RocketGlove>(true))
      if (other != this) AutreGloves.Reset(&other->gameObject());
  if (!Propulse2)
    if (rd::GameObject* other = AutreGloves.get()) Propulse2.Reset(other->Find("Jet"));
}

void RocketGlove::OnDisable() {
  if (!leads_) return;
  // Zeroing UltTime drops the rest of the move, so a glove enabled again does not resume halfway
  // through a rush.
  UltTime = 0;
  Burn(false);
  ShowGloves(true);
  for (const rd::Handle<rd::GameObject>& fist : {PunchJet1, PunchJet2})
    if (RocketFist* f = Fist(fist)) f->Land();
}

void RocketGlove::DoAttack() {
  if (leads_) WeaponBehaviour::DoAttack();
}

void RocketGlove::SpecialMove() {
  PlayClip(PowerAbility);
  gesture.directionChosen = false;
  Cooldown = kCooldown;
  UltTime = kUltSteps;
  Tint(kUsedBlack);
}

void RocketGlove::OnCooldownReady() {
  gesture.directionChosen = false;
  if (leads_) Tint(kUsedWhite);
}

void RocketGlove::WeaponStep() {
  if (!leads_) return;
  FollowWithOtherHand();
  StepMove();
}

// Within a moment of touching the ground the off hand punches along the aim too. Not while the
// countdown holds the fighters: a hand dragged then would pull the held torso.
void RocketGlove::FollowWithOtherHand() {
  PlayerDirection* fighter = DirPlayer.get();
  rd::RigidBody* hand = AutreMain.get();
  if (!fighter || !hand || fighter->ColTime <= 0 || !SpecialMovesAllowed()) return;
  const float step = world().time().fixedDeltaTime;
  hand->MovePosition(hand->position() + lastDirection * (speedMain * kOtherHandShare * step));
}

// UltTime drops before it is tested, so a use at 150 rushes on 149 to 121 (29 steps), neither
// rushes nor fires on 120, fires on 119 and brings the gloves back on 80. The equality tests rely
// on the count falling by exactly one a step; after 80 it just runs out.
void RocketGlove::StepMove() {
  if (UltTime <= 0) return;
  --UltTime;
  // With a zero Power the rush would go nowhere and the fists would get no push, so DefaultAim
  // stands in when PlayerOneOrTwo is false.
  if (!PlayerOneOrTwo && Power.LengthSquared() == 0) Power = DefaultAim();
  if (UltTime > kRushEndsAt) Rush();
  if (UltTime == kFireAt) FireFists();
  if (UltTime == kBackAt) {
    ShowGloves(true);
    for (const rd::Handle<rd::GameObject>& fist : {PunchJet1, PunchJet2})
      if (RocketFist* f = Fist(fist)) f->Land();
  }
}

// The gloves drag the hands, and the hands the fighter: the whole body rushes along the aim.
void RocketGlove::Rush() {
  const float step = world().time().fixedDeltaTime;
  // At the default speed of 12 the partner moves at 12 units a second and this glove at 12 / 1.2 =
  // 10, for a Power of length 1.
  if (rd::GameObject* other = AutreGloves.get())
    if (auto* body = other->GetComponent<rd::RigidBody>()) body->MovePosition(body->position() + Power * (speed * step));
  if (rd::RigidBody* body = rb.get()) body->MovePosition(body->position() + Power * (speed * kOwnRushShare * step));
  Burn(true);
}

void RocketGlove::FireFists() {
  Burn(false);
  ShowGloves(false);
  PlayClip(fistClip);
  // The added 90 makes the fist's own -y point along the aim: Power (1, 0) gives 0 + 90, and a
  // turn of 90 degrees carries -y onto +x.
  const float turn = std::atan2(Power.y, Power.x) * 180 / 3.14159265f + 90;
  rd::GameObject* gloves[] = {&gameObject(), AutreGloves.get()};
  const rd::Handle<rd::GameObject>* fists[] = {&PunchJet1, &PunchJet2};
  for (int i = 0; i < 2; ++i) {
    RocketFist* fist = Fist(*fists[i]);
    if (fist && gloves[i]) fist->Launch(*gloves[i], gloves[i]->transform.position(), turn, Power * kFistImpulse);
  }
}

// Each glove's art and body go; the fists stand in for them while they fly.
void RocketGlove::ShowGloves(bool shown) {
  // Only renderers and colliders are switched, not the objects themselves, so the leader keeps
  // stepping and both gloves remain as homes for the fists to steer to.
  glovesShown_ = shown;
  for (rd::GameObject* glove : {&gameObject(), AutreGloves.get()}) {
    if (!glove) continue;
    for (rd::SpriteRenderer* art : glove->GetComponentsInChildren<rd::SpriteRenderer>(true)) art->SetEnabled(shown);
    for (rd::Collider* body : glove->GetComponents<rd::Collider>()) body->SetEnabled(shown);
  }
}

void RocketGlove::Tint(const rd::Color& c) {
  for (rd::GameObject* glove : {&gameObject(), AutreGloves.get()})
    if (glove)
      for (rd::SpriteRenderer* art : glove->GetComponentsInChildren<rd::SpriteRenderer>(true)) art->color = c;
}

void RocketGlove::Burn(bool on) {
  ShowEffect(Propulse1, on);
  ShowEffect(Propulse2, on);
}

RocketFist* RocketGlove::Fist(const rd::Handle<rd::GameObject>& o) const {
  rd::GameObject* fist = o.get();
  return fist ? fist->GetComponent<RocketFist>() : nullptr;
}

void RocketGlove::Fields(RocketGlove& g, rd::FieldReader& f) {
  f.Float("speed", &g.speed, 0, 1000).Float("speedMain", &g.speedMain, 0, 1000);
  f.Ref("PunchJet1", &g.PunchJet1).Ref("PunchJet2", &g.PunchJet2).Ref("Propulse1", &g.Propulse1);
  f.String("PowerAbility", &g.PowerAbility).String("fistClip", &g.fistClip);
  f.Ref("positionCenter", &g.positionCenter).Ref("positionDirection", &g.positionDirection);
}

}  // namespace game
