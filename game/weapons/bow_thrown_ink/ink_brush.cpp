/*
 * Throws a single reusable ink blob and holds the distance joint that ties the brush to whatever
 * the blob catches. Start gives the blob its side, owner, line origin and pool of bars, so it has
 * to run before the first throw. SpecialMove then relaunches that same object, and the blob calls
 * back into Tether and ReleaseTether as its link begins and ends.
 */
#include "game/weapons/bow_thrown_ink/ink_brush.h"

#include "engine/audio/audio_source.h"
#include "engine/core/field_reader.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/distance_joint.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/sprite_renderer.h"
#include "game/weapons/attach_weapon.h"
#include "game/weapons/bow_thrown_ink/ink_blob.h"
#include "game/weapons/projectile_pool.h"

namespace game {

// The prefab's tether must not tie the brush to anything before a blob has grabbed.
void InkBrush::Awake() {
  if (!tether) tether.Reset(gameObject().GetComponent<rd::DistanceJoint>());
  ReleaseTether();
}

void InkBrush::Start() {
  TakeSideFromLayer(*this);
  if (!source) source.Reset(gameObject().GetComponent<rd::AudioSource>());
  WeaponBehaviour::Start();
  // This is 225 - 75 - 1 = 149, set against the Cooldown that a throw starts at 225, so the aim is
  // held for the first 75 steps.
  freezeAbove = kThrowCooldown - kAimHeldSteps - 1;
  handlingFromLastStep = true;
  InkBlob* blob = Blob();
  if (!blob) return;
  blob->thrower.Reset(this);
  blob->owner = DirPlayer;
  blob->blue = isBlue;
  blob->lineStart = brushTip ? brushTip : rd::Handle<rd::GameObject>(&gameObject());
  blob->barPool.Reset(FindPool(world(), kBrushNumber, isBlue));
  blob->gameObject().SetParent(&EffectsHolder(world(), isBlue), true);  // it flies on its own
}

InkBlob* InkBrush::Blob() const {
  rd::GameObject* blob = blobObject.get();
  return blob ? blob->GetComponent<InkBlob>() : nullptr;
}

// Showing the blob again starts it over: an earlier blob of this brush, and its link, end.
void InkBrush::SpecialMove() {
  gesture.directionChosen = false;
  Cooldown = kThrowCooldown;
  PlayClip(PowerAbility, kThrowVolume);
  rd::GameObject* blob = blobObject.get();
  if (!blob) return;
  const rd::GameObject& tip = brushTip ? *brushTip.get() : gameObject();
  // The impulse is given in world axes because Power is already the aim; the brush's own rotation
  // must not turn it again.
  RestartShot(*blob, tip.transform.position(), gameObject().transform.rotation(), Power * kThrowImpulse,
              ImpulseFrame::kWorld, isBlue);
}

void InkBrush::Tether(rd::RigidBody* body, rd::Vec2 at) {
  rd::DistanceJoint* joint = tether.get();
  if (!joint) return;
  const rd::Vec2 tip = brushTip ? brushTip->transform.position() : gameObject().transform.position();
  joint->SetAnchor(gameObject().transform.InverseTransformPoint(tip));
  // Automatic placing goes off before the anchor is set, or the joint could replace the point
  // chosen here. That anchor is local to a body, but a world point when there is none.
  joint->SetAutoConfigureConnectedAnchor(false);
  joint->SetConnectedBody(body);
  joint->SetConnectedAnchor(body ? body->gameObject().transform.InverseTransformPoint(at) : at);
  joint->SetEnabled(true);
}

// An enabled joint without a body would hold the brush to the world, as Tether uses it, so
// clearing the body alone would not free it.
void InkBrush::ReleaseTether() {
  rd::DistanceJoint* joint = tether.get();
  if (!joint) return;
  joint->SetEnabled(false);
  joint->SetConnectedBody(nullptr);
}

void InkBrush::Fields(InkBrush& b, rd::FieldReader& f) {
  f.Float("speed", &b.handling, 0, 1e5f).Ref("rb", &b.rb).Ref("source", &b.source).Ref("ImageIsReady", &b.ImageIsReady);
  f.Ref("positionCenter", &b.positionCenter).Ref("positionDirection", &b.positionDirection);
  f.Ref("Encre", &b.blobObject).Ref("encreOrigin", &b.brushTip).String("PowerAbility", &b.PowerAbility);
}

}  // namespace game
