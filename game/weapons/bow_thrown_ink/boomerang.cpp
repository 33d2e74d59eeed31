/*
 * Runs a thrown weapon that returns to its hand, using the grip hinge as its state: enabled means
 * held, disabled means in flight. SpecialMove throws it, WeaponStep pulls it home and decides when
 * to catch it, and OnCollisionEnter makes it pass through things after a hit. Step counters drive
 * the flight: one for the time since the throw, one for the ghost layer and one for the kick home.
 * Start must run first, since it records the layer and the held damage that are restored later.
 */
#include "game/weapons/bow_thrown_ink/boomerang.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_source.h"
#include "engine/core/contact.h"
#include "engine/core/field_reader.h"
#include "engine/core/game_object.h"
#include "engine/physics/hinge_joint.h"
#include "engine/physics/rigid_body.h"
#include "game/core/layer.h"
#include "game/duel/collision_weapon.h"

namespace game {

namespace {

bool IsFighterLayer(int layer) {
  const Layer on = AsLayer(layer);
  return on == Layer::BlueFighter || on == Layer::RedFighter;
}

// Switching the effect off first makes it start afresh even if it is still active from the last
// time.
void Restart(rd::GameObject& effect, rd::Vec2 at) {
  effect.SetActive(false);
  effect.transform.SetPosition(at);
  effect.SetActive(true);
}

}  // namespace

void Boomerang::Start() {
  TakeSideFromLayer(*this);
  if (!source) source.Reset(gameObject().GetComponent<rd::AudioSource>());
  WeaponBehaviour::Start();
  if (!BoomStat) BoomStat.Reset(gameObject().GetComponent<CollisionWeapon>());
  // Throw and Catch both work from these stored values, so repeated throws do not pile up the
  // factors.
  if (CollisionWeapon* stats = BoomStat.get()) heldDamage_ = stats->DAMAGE, heldKnockback_ = stats->weaponKnockback;
  InitialLayer = gameObject().layer();
  if (!BoomGrab) BoomGrab.Reset(gameObject().GetComponent<rd::HingeJoint>());
  if (rd::HingeJoint* grip = BoomGrab.get()) {
    grip->SetEnabled(true);
    if (!bras && grip->connectedBody()) bras.Reset(&grip->connectedBody()->gameObject());
  }
  // The partner is another Boomerang under the same fighter, inactive ones included; without one,
  // the copy works alone.
  if (!AutreBoomerang)
    if (rd::GameObject* fighter = gameObject().parent())
      for (Boomerang* other : fighter->GetComponentsInChildren<Boomerang>(true))
        if (other != this) AutreBoomerang.Reset(&other->gameObject());
}

bool Boomerang::held() const {
  const rd::HingeJoint* grip = BoomGrab.get();
  return grip && grip->enabled();
}

// With no hand known the vector is zero, and the return pull vanishes with it.
rd::Vec2 Boomerang::ToHand() const {
  const rd::GameObject* hand = bras.get();
  return hand ? hand->transform.position() - gameObject().transform.position() : rd::Vec2{};
}

void Boomerang::WeaponStep() {
  rd::RigidBody* body = rb.get();
  if (!body) return;
  const rd::Vec2 toHand = ToHand();
  Distance = toHand.Length();
  // Direction and factor both grow with distance, so the pull is quadratic: with retrunspeed 1 it
  // is 5 at 5 units and 20 at 10.
  body->AddForce(toHand * (retrunspeed * std::fabs(Distance / 5)));  // the spring home, held or not
  if (!held()) {
    ++timeToRetakeBoomerang;
    // Tested before the distance, so after 400 steps the catch happens however far away the weapon
    // is.
    if (timeToRetakeBoomerang > kWedgedSteps) Catch();
    else if (timeToRetakeBoomerang > kNoCatchSteps && Distance < kCatchDistance) FlyHome(*body, toHand);
  }
  Veloce = body->velocity().Length();
  if (Veloce > kMaxSpeed) body->SetVelocity(body->velocity() * (kMaxSpeed / Veloce));
  StepCountdowns();
}

void Boomerang::StepCountdowns() {
  // Set to 20, the counter reaches 2 after 18 steps. The original layer is then restored on both
  // copies, and again at 1 and 0.
  if (TimeRepear > 0 && --TimeRepear <= 2) {
    gameObject().SetLayerRecursively(InitialLayer);
    if (rd::GameObject* other = AutreBoomerang.get()) other->SetLayerRecursively(InitialLayer);
  }
  if (timeRecoverBoomerang > 0 && --timeRecoverBoomerang == 2) {
    if (rd::RigidBody* body = rb.get()) body->AddImpulse(ToHand() * (retrunspeed * 3));
    // While still in flight the count restarts at 40, so the next kick comes 38 steps later; once
    // held, it simply runs out.
    if (!held()) timeRecoverBoomerang = kKickRepeat;
  }
}

void Boomerang::SpecialMove() {
  if (isXien)
    if (rd::GameObject* trail = effectSkill.get()) Restart(*trail, gameObject().transform.position());
  PlayClip(PowerAbility);
  if (held()) Throw();
}

// Relies on the caller having checked held(), which proves that BoomGrab is there. Both flight
// counters restart, so the steps before a catch are counted from this throw.
void Boomerang::Throw() {
  gesture.directionChosen = false;
  BoomGrab->SetEnabled(false);
  const float away = isXienNoMove ? -1.f : 1.f;  // the backward variant spins the other way too
  if (rd::RigidBody* body = rb.get()) {
    body->AddImpulse(Power * (speed * away));
    body->AddTorque(speed * 5 * away);
  }
  timeRecoverBoomerang = 0;
  timeToRetakeBoomerang = 0;
  if (CollisionWeapon* stats = BoomStat.get()) {
    // A held damage of 0.145 becomes 0.15 in flight, and a knockback of 11.5 becomes 13.
    stats->DAMAGE = heldDamage_ * kThrownDamageFactor;
    stats->weaponKnockback = heldKnockback_ * kThrownKnockbackFactor;
  }
}

// Within reach the hand takes it: it flies straight in and the grip closes once it is at the
// hand, so it is never seen jumping the last units.
void Boomerang::FlyHome(rd::RigidBody& body, rd::Vec2 toHand) {
  if (Distance < kGripDistance) {
    Catch();
    return;
  }
  // Dividing by Distance makes toHand a unit direction, and the check above keeps it from being
  // zero. With toHand (1.8, 2.4), Distance 3 and a speed of 10, the velocity becomes (15, 20),
  // which is 25 long.
  body.SetVelocity(toHand * (std::max(body.velocity().Length(), kHomingSpeed) / Distance));
}

// Back in the hand: the grip takes it where the hand is, so the hinge does not snap it across.
void Boomerang::Catch() {
  if (rd::RigidBody* body = rb.get(); body && bras) {
    body->SetPosition(bras->transform.position());
    body->SetVelocity(body->velocity() * 0.2f);
  }
  BoomGrab->SetEnabled(true);
  timeToRetakeBoomerang = 0;
  gesture.directionChosen = false;
  if (CollisionWeapon* stats = BoomStat.get()) {
    stats->DAMAGE = heldDamage_;
    stats->weaponKnockback = heldKnockback_;
  }
  PlayClip(catchClip, 0.6f);
}

// Ghosts both copies, but the countdowns run on the one that was hit. The argument is the start
// value of the kick countdown, which fires at 2, so 80 means 78 steps.
void Boomerang::PassThrough(int kickAfter) {
  const int ghost = LayerNumber(Layer::Ghost);
  gameObject().SetLayerRecursively(ghost);
  if (rd::GameObject* other = AutreBoomerang.get()) other->SetLayerRecursively(ghost);
  TimeRepear = kPassThroughSteps;
  timeRecoverBoomerang = kickAfter;
}

void Boomerang::Burst(const rd::Collision& hit) {
  rd::GameObject* effect = explosion.get();
  if (!effect) return;
  for (int i = 0; i < hit.pointCount; ++i) Restart(*effect, hit.points[i].point);
}

void Boomerang::OnCollisionEnter(const rd::Collision& hit) {
  // In the hand, a contact must not ghost the weapon or start a kick.
  if (held()) return;
  if (IsFighterLayer(hit.otherLayer)) {
    PassThrough(kKickAfterBody);
    Burst(hit);
  } else if (hit.otherTag == "arme") {
    PassThrough(kKickAfterWeapon);
    Burst(hit);
    // A parried throw also gets an immediate push home, scaled by the Distance measured in the
    // last step.
    if (rd::RigidBody* body = rb.get()) body->AddImpulse(ToHand() * (retrunspeed / 7 * std::fabs(Distance / 5)));
  }
}

// The hand, grip, stats and partner are not read from the prefab; Start looks them up.
void Boomerang::Fields(Boomerang& b, rd::FieldReader& f) {
  f.Ref("rb", &b.rb).Ref("source", &b.source).Ref("ImageIsReady", &b.ImageIsReady);
  f.Ref("positionCenter", &b.positionCenter).Ref("positionDirection", &b.positionDirection);
  f.Float("speed", &b.speed, 0, 1e4f).Float("retrunspeed", &b.retrunspeed, 0, 1e4f);
  f.Ref("explosion", &b.explosion).Ref("effectSkill", &b.effectSkill);
  f.Bool("isXien", &b.isXien).Bool("isXienNoMove", &b.isXienNoMove).String("PowerAbility", &b.PowerAbility);
}

}  // namespace game
