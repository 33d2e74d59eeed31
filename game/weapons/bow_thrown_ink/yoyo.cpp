/*
 * Swings a disc on a string from the hand and sets off a blast where the disc is. Start detaches
 * disc and blast from the hand and ties the string's joint to the hand's body. WeaponStep then
 * pushes the disc with the stick, or freezes it while it hangs after SpecialMove, which restarts
 * yoyoPower and Cooldown. YoyoDisc sits on the disc and reports clashes with weapons, and
 * stopCounter carries the braking over into the next steps.
 */
#include "game/weapons/bow_thrown_ink/yoyo.h"

#include "engine/audio/audio_source.h"
#include "engine/core/contact.h"
#include "engine/core/field_reader.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/circle_collider.h"
#include "engine/physics/distance_joint.h"
#include "engine/physics/hinge_joint.h"
#include "engine/physics/point_force.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/line_renderer.h"
#include "engine/render/particle_emitter.h"
#include "engine/render/sprite_renderer.h"
#include "game/weapons/attach_weapon.h"
#include "game/weapons/weapon_effect_helpers.h"

namespace game {

namespace {

// Gives null for an empty handle as well as for a missing component, so callers need one check.
template <typename T>
T* Part(const rd::Handle<rd::GameObject>& o) {
  rd::GameObject* object = o.get();
  return object ? object->GetComponent<T>() : nullptr;
}

}  // namespace

void Yoyo::Start() {
  TakeSideFromLayer(*this);
  if (!source) source.Reset(gameObject().GetComponent<rd::AudioSource>());
  WeaponBehaviour::Start();
  freezeAbove = kSpecialCooldown - kHangSteps - 1;  // the aim memory holds while the disc hangs
  usedColour = kUsedGrey;
  readyBlue = readyRed = kUsedWhite;
  // These parts are looked up on separate objects and either may come out null.
  SetUpKnockBack(Part<rd::PointForce>(KnockBack), Part<rd::CircleCollider>(KnockBackTaille), kKnockBackStrength,
                 kKnockBackRadius);
  if (!Bras)
    if (rd::HingeJoint* grip = gameObject().GetComponent<rd::HingeJoint>(); grip && grip->connectedBody())
      Bras.Reset(&grip->connectedBody()->gameObject());
  // The disc swings on its string and the blast stays where it went off, neither with the hand.
  if (rd::GameObject* blast = ExplosionYoyoCollider.get()) blast->SetParent(&EffectsHolder(world(), isBlue), true);
  rd::GameObject* disc = YOYO.get();
  if (!disc) return;
  if (YoyoDisc* relay = disc->GetComponent<YoyoDisc>()) relay->owner.Reset(this);
  disc->SetParent(&EffectsHolder(world(), isBlue), true);
  // The joint belongs to the disc, so the string is tied from that end to the hand's body.
  if (rd::DistanceJoint* string = disc->GetComponent<rd::DistanceJoint>())
    string->SetConnectedBody(FighterParts::Body(Bras));
}

rd::RigidBody* Yoyo::DiscBody() const { return Part<rd::RigidBody>(YOYO); }

// The aim memory holds while the disc hangs; the gesture arms only once the move is ready.
void Yoyo::WeaponStep() {
  rd::RigidBody* disc = DiscBody();
  if (!disc) return;
  const rd::Vec2 hand = Bras ? Bras->transform.position() : gameObject().transform.position();
  distance = (hand - disc->position()).Length();
  --yoyoPower;
  // Release is tested before hanging, so if both hold in one step the disc still ends it frozen.
  if (yoyoPower <= 0) disc->SetConstraints(rd::kFreezeNone);
  if (hanging()) {
    disc->SetConstraints(rd::kFreezeAll);
  } else {
    rd::Vec2 along = direction;
    // Only an exactly centred stick falls back to the default aim; the slightest tilt steers the
    // disc itself.
    if (!PlayerOneOrTwo && along.LengthSquared() == 0) along = DefaultAim();  // player 1's drifts out
    disc->AddForce(along * (speed * 1.2f * world().time().fixedDeltaTime));
  }
  if (Cooldown <= 0)
    if (rd::ParticleEmitter* trail = TrailYOYO.get()) trail->startColor = isBlue ? rd::Color{0, 1, 1, 1} : rd::Color{1, 1, 0, 1};
  if (stopCounter > 0) {
    --stopCounter;
    // Together with the first cut in DiscClashed, a disc at speed 13 goes to 10, then about 7.1,
    // 5.1 and 3.6 over three steps, leaving aside other forces.
    disc->SetVelocity(disc->velocity() / 1.4f);
  }
}

void Yoyo::SpecialMove() {
  PlayClip(PowerAbility);
  gesture.directionChosen = false;
  const rd::Vec2 at = YOYO ? YOYO->transform.position() : gameObject().transform.position();
  for (const rd::Handle<rd::GameObject>& effect : {ExplosionYoyo, ExplosionYoyoCollider}) {
    if (rd::GameObject* o = effect.get()) {
      // Each effect is hidden before it is moved and shown again, so one still running from the
      // last blast is enabled anew at the new place.
      o->SetActive(false);
      o->transform.SetPosition(at);
      o->SetActive(true);
    }
  }
  yoyoPower = kFreezeSteps;
  Cooldown = kSpecialCooldown;
  if (rd::ParticleEmitter* trail = TrailYOYO.get()) trail->startColor = kUsedGrey;
}

void Yoyo::DiscClashed() {
  if (rd::RigidBody* disc = DiscBody()) disc->SetVelocity(disc->velocity() / 1.3f);
  // Set, not added to: a second clash during the braking starts the three steps over instead of
  // lengthening them.
  stopCounter = 3;
}

// The string runs from the disc to the hand, drawn after every body has moved.
void Yoyo::LateUpdate() {
  // With the hand or the disc gone, the line keeps its last points.
  rd::LineRenderer* string = filDuYoyo.get();
  if (!string || !Bras || !YOYO) return;
  string->useWorldSpace = true;
  string->points = {YOYO->transform.position(), Bras->transform.position()};
}

// Bras is not read here; Start takes it from the body the weapon's hinge is connected to.
void Yoyo::Fields(Yoyo& y, rd::FieldReader& f) {
  f.Ref("rb", &y.rb).Ref("source", &y.source).Ref("ImageIsReady", &y.ImageIsReady);
  f.Ref("positionCenter", &y.positionCenter).Ref("positionDirection", &y.positionDirection);
  f.Float("speed", &y.speed, 0, 1e5f).Ref("filDuYoyo", &y.filDuYoyo).Ref("YOYO", &y.YOYO).Ref("TrailYOYO", &y.TrailYOYO);
  f.Ref("ExplosionYoyo", &y.ExplosionYoyo).Ref("ExplosionYoyoCollider", &y.ExplosionYoyoCollider);
  f.Ref("KnockBack", &y.KnockBack).Ref("KnockBackTaille", &y.KnockBackTaille).String("PowerAbility", &y.PowerAbility);
}

// Only objects tagged as weapons brake the disc; other contacts are left to the physics.
void YoyoDisc::OnCollisionEnter(const rd::Collision& hit) {
  if (Yoyo* yoyo = owner.get(); yoyo && hit.otherTag == "arme") yoyo->DiscClashed();
}

void YoyoDisc::Fields(YoyoDisc&, rd::FieldReader&) {}

}  // namespace game
