/*
 * Runs a hook that is either home or out, which isGrab records. SpecialMove launches the separate
 * head object, and WeaponStep then steers it, counts its time down and, once HeadTouched has met a
 * surface that sticks, draws the hand to it through Pull. Recall is the one way home and puts back
 * the collider, rope and head that SpecialMove switched. GrabCount carries the phase between them:
 * negative in free flight, positive while pulling. Start must come first, since it gives the head
 * its owner, without which no contact is passed on.
 */
#include "game/weapons/bow_thrown_ink/grapple.h"

#include <cmath>

#include "engine/audio/audio_source.h"
#include "engine/core/contact.h"
#include "engine/core/field_reader.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "engine/physics/hinge_joint.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/line_renderer.h"
#include "game/core/layer.h"
#include "game/weapons/attach_weapon.h"

namespace game {

namespace {

// Either the tag or the layer is enough, so an untagged object on the terrain layer still sticks;
// HeadTouched asks this before it takes a missing tag as a reason to come home.
bool Sticks(const std::string& tag, int layer) {
  for (const char* surface : {"mur", "rebond", "sol", "arme", "blue", "red"})
    if (tag == surface) return true;
  const Layer on = AsLayer(layer);
  return on == Layer::BlueFighter || on == Layer::RedFighter || on == Layer::Terrain;
}

}  // namespace

void Grapple::Start() {
  TakeSideFromLayer(*this);
  if (!source) source.Reset(gameObject().GetComponent<rd::AudioSource>());
  WeaponBehaviour::Start();
  if (!bras)
    if (rd::HingeJoint* grip = gameObject().GetComponent<rd::HingeJoint>(); grip && grip->connectedBody())
      bras.Reset(&grip->connectedBody()->gameObject());
  if (rd::GameObject* head = GrabShoot.get()) {
    if (GrappleHead* relay = head->GetComponent<GrappleHead>()) relay->owner.Reset(this);
    head->SetParent(&EffectsHolder(world(), isBlue), true);  // flies on its own, not with the hand
  }
  Recall();
}

rd::RigidBody* Grapple::HeadBody() const {
  rd::GameObject* head = GrabShoot.get();
  return head ? head->GetComponent<rd::RigidBody>() : nullptr;
}

rd::Vec2 Grapple::HeadPosition() const {
  const rd::GameObject* head = GrabShoot.get();
  return head && !isGrab ? head->transform.position() : gameObject().transform.position();
}

void Grapple::WeaponStep() {
  const rd::Vec2 hand = bras ? bras->transform.position() : gameObject().transform.position();
  Distance = (hand - HeadPosition()).Length();
  const float step = world().time().fixedDeltaTime;
  if (rd::RigidBody* head = HeadBody(); head && !isGrab) head->AddForce(direction * (speed * step));
  // The count drops at rest and in free flight too, so it is below zero once a step has passed
  // since the shot; HeadTouched relies on that to tell a first contact.
  if (--GrabCount < 1) {
    if (rb) rb->AddForce(direction * (maniment * step));  // the resting claw swings with the stick
  } else if (!isGrab) {
    if (Distance < kRecallDistance) Recall();  // tested before any pull: close is home
    else Pull();
  }
  // Recall comes when the count reaches 1, so a flight set to 60 ends on the 59th step; the count
  // then runs to 0 and stays there.
  if (timeGrab > 0 && --timeGrab == 1) {
    if (gesture.directionChosen) {
      gesture.directionChosen = false;
      if (rd::RigidBody* head = HeadBody()) head->SetVelocity({});
    }
    Recall();
  }
}

// The step grows with the logarithm of the distance: 10 units away, with speed 5 and a step of
// 0.02, the hand moves 5 * 2.303 * 0.02, about 0.23 units. The negated test also returns zero for
// a distance that is not a number.
rd::Vec2 Grapple::PullStep(rd::Vec2 hand, rd::Vec2 head, float speed, float stepLength) {
  const rd::Vec2 toHead = head - hand;
  const float distance = toHead.Length();
  if (!(distance > kRecallDistance)) return {};
  return toHead * (speed * std::log(distance) * stepLength / distance);
}

// The hand is drawn to the stuck head; a far head is reeled in a little too.
void Grapple::Pull() {
  const float step = world().time().fixedDeltaTime;
  rd::RigidBody* hand = FighterParts::Body(bras);
  rd::RigidBody* head = HeadBody();
  if (!hand || !head) return;
  const rd::Vec2 move = PullStep(hand->position(), head->position(), speed, step);
  hand->MovePosition(hand->position() + move);
  // The move points from hand to head, so subtracting its direction brings the head back.
  if (Distance > kReelInDistance) head->MovePosition(head->position() - move.Normalized() * (speed * 0.25f * step));
}

void Grapple::SpecialMove() {
  if (!isGrab) return;
  isGrab = false;
  timeGrab = kFlightSteps;
  GrabCount = 0;
  gesture.directionChosen = false;
  PlayClip(PowerAbility);
  SetOwnCollider(false);
  if (rd::GameObject* head = GrabShoot.get()) {
    head->transform.SetPosition(gameObject().transform.position());
    head->transform.SetRotation(std::atan2(Power.y, Power.x) * 180 / static_cast<float>(M_PI));
    head->SetActive(true);
  }
  if (rd::RigidBody* body = HeadBody()) {
    body->SetPosition(gameObject().transform.position());
    body->SetVelocity({});
    // Undoes the heavy drag HeadTouched set when the head last stuck, which would choke the new
    // shot.
    body->SetDrag(0);
    body->SetAngularDrag(1);
    body->AddImpulse(Power * (shoot * 1.2f));
  }
  if (rd::LineRenderer* rope = filDuGrappin.get()) rope->SetEnabled(true);
  if (rd::GameObject* effect = skillEffect.get()) {
    effect->SetActive(false);
    effect->SetActive(true);
  }
}

void Grapple::HeadTouched(const std::string& tag, int layer) {
  if (isGrab) return;
  if (Sticks(tag, layer)) {
    const bool fresh = GrabCount < 0;  // not already stuck
    timeGrab = kStuckSteps;
    if (fresh) {
      // A distance of 3.6 rounds to 4 and gives 400 steps, more than the 200 in timeGrab, so the
      // countdown ends such a pull unless the hand gets close first.
      GrabCount = static_cast<int>(std::lround(Distance)) * kPullStepsPerUnit;
      if (rd::RigidBody* head = HeadBody()) head->SetDrag(100), head->SetAngularDrag(50);
      PlayClip(stickClip);
    }
  } else if (tag == "Untagged" || tag.empty()) {
    gesture.directionChosen = false;
    Recall();
  }
}

// Leaves timeGrab alone: after a recall by distance the old countdown runs on and calls this once
// more, unless a new shot resets it.
void Grapple::Recall() {
  SetOwnCollider(true);
  if (rd::GameObject* head = GrabShoot.get()) head->SetActive(false);
  if (rd::LineRenderer* rope = filDuGrappin.get()) rope->SetEnabled(false);
  isGrab = true;
  GrabCount = 0;
}

void Grapple::SetOwnCollider(bool on) {
  if (rd::Collider* own = gameObject().GetComponent<rd::Collider>()) own->SetEnabled(on);
}

// The rope runs from the head to the hand, drawn after every body has moved.
void Grapple::LateUpdate() {
  rd::LineRenderer* rope = filDuGrappin.get();
  if (!rope || !bras) return;
  rope->useWorldSpace = true;
  rope->points = {HeadPosition(), bras->transform.position()};
}

void Grapple::Fields(Grapple& g, rd::FieldReader& f) {
  f.Ref("rb", &g.rb).Ref("source", &g.source).Ref("ImageIsReady", &g.ImageIsReady);
  f.Ref("positionCenter", &g.positionCenter).Ref("positionDirection", &g.positionDirection);
  f.Float("speed", &g.speed, -1e4f, 1e4f).Float("shoot", &g.shoot, 0, 1e4f).Float("maniment", &g.maniment, 0, 1e5f);
  f.Ref("filDuGrappin", &g.filDuGrappin).Ref("GrabShoot", &g.GrabShoot).Ref("skillEffect", &g.skillEffect);
  f.String("PowerAbility", &g.PowerAbility);
}

void GrappleHead::OnCollisionEnter(const rd::Collision& hit) {
  if (Grapple* grapple = owner.get()) grapple->HeadTouched(hit.otherTag, hit.otherLayer);
}

void GrappleHead::Fields(GrappleHead&, rd::FieldReader&) {}

}  // namespace game
