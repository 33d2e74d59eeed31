#include "game/weapons/bow_thrown_ink/ink_blob.h"

#include <cmath>

#include "engine/core/contact.h"
#include "engine/core/field_reader.h"
#include "engine/core/game_object.h"
#include "engine/physics/circle_collider.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/line_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "game/core/layer.h"
#include "game/duel/player_direction.h"
#include "game/duel/shield_lifetime.h"
#include "game/weapons/bow_thrown_ink/ink_bar.h"
#include "game/weapons/bow_thrown_ink/ink_brush.h"
#include "game/weapons/projectile_pool.h"

namespace game {

namespace {

bool OnFighterOrWeaponLayer(int layer) {
  switch (AsLayer(layer)) {
    case Layer::BlueFighter: case Layer::RedFighter: case Layer::BlueWeapon: case Layer::RedWeapon:
    case Layer::BlueWeaponSpecial: case Layer::RedWeaponSpecial: return true;
    default: return false;
  }
}

// The arenas keep their walls and most of their ground on the terrain layer, with the platforms
// and moving pieces: the surface tags tell the walls and the ground apart there.
bool IsWallOrGround(const std::string& tag) { return tag == "mur" || tag == "sol" || tag == "rebond"; }

}  // namespace

InkOutcome InkOutcomeOf(const std::string& tag, int layer, bool otherIsInk) {
  const bool terrain = AsLayer(layer) == Layer::Terrain;
  if (OnFighterOrWeaponLayer(layer) || (terrain && !IsWallOrGround(tag)))
    return otherIsInk ? InkOutcome::kIgnore : InkOutcome::kLink;
  if (AsLayer(layer) == Layer::Ground && (tag == "Untagged" || tag.empty())) return InkOutcome::kIgnore;
  return InkOutcome::kSteelBar;
}

rd::Vec2 InkBlob::StartPoint() const {
  const rd::GameObject* origin = lineStart.get();
  return origin ? origin->transform.position() : gameObject().transform.position();
}

rd::Vec2 InkBlob::EndPoint() const {
  const rd::GameObject* end = lineEnd.get();
  return end ? end->transform.position() : gameObject().transform.position();
}

void InkBlob::OnEnable() {
  if (!line) line.Reset(gameObject().GetComponent<rd::LineRenderer>());
  SetOwnLook(true);
  if (InkBrush* brush = thrower.get()) brush->ReleaseTether();
  if (rd::RigidBody* body = gameObject().GetComponent<rd::RigidBody>()) body->SetConstraints(rd::kFreezeNone);
  lineEnd.Reset(&gameObject());
  state = kFlying;
  count = 0;
  resolved = false;
}

void InkBlob::OnDisable() {
  if (state == kLinked)
    if (InkBrush* brush = thrower.get()) brush->ReleaseTether();
  grabbedBody.Reset(nullptr);
  grabbed_.Reset(nullptr);
  count = 0;
  resolved = false;
}

void InkBlob::FixedUpdate() {
  ++count;
  if (count == kBlindSteps + 1 && state == kFlying) TouchWhatItIsIn();
  if (count == kCrateStep && state == kFlying) {
    BecomeBar(true);
    return;
  }
  if (state != kLinked) return;
  const rd::GameObject* held = grabbed_.get();
  if (!held || !held->activeInHierarchy()) {
    gameObject().SetActive(false);
    return;
  }
  const PlayerDirection* steering = owner.get();
  if (rd::RigidBody* body = grabbedBody.get(); body && steering)
    body->AddForce(steering->direction * (grabLength * dragPerUnit));
}

void InkBlob::Touched(rd::GameObject& other, const std::string& tag, int layer) {
  if (resolved || count <= kBlindSteps || state == kCrate) return;
  switch (InkOutcomeOf(tag, layer, other.GetComponent<InkBlob>() != nullptr)) {
    case InkOutcome::kIgnore: return;
    case InkOutcome::kSteelBar: BecomeBar(false); return;
    case InkOutcome::kLink: Link(other); return;
  }
}

// The blob senses without pushing, so one thrown into a wall or the floor during its blind
// steps would fly on through it: what it is still inside once it sees counts as met.
void InkBlob::TouchWhatItIsIn() {
  const rd::CircleCollider* own = gameObject().GetComponent<rd::CircleCollider>();
  if (!own) return;
  const rd::PhysicsWorld& physics = rd::PhysicsWorld::Of(world());
  const uint32_t meets = physics.layers().CollisionMask(gameObject().layer());
  for (rd::Collider* other : physics.OverlapCircleAll(gameObject().transform.position(), own->radius(), meets)) {
    if (resolved || !isActiveAndEnabled()) return;
    rd::GameObject& object = other->gameObject();
    if (&object != &gameObject() && !other->isTrigger()) Touched(object, object.tag, object.layer());
  }
}

void InkBlob::OnTriggerEnter(const rd::Collision& hit) {
  if (hit.other) Touched(*hit.other, hit.otherTag, hit.otherLayer);
}

void InkBlob::OnCollisionEnter(const rd::Collision& hit) {
  if (hit.other) Touched(*hit.other, hit.otherTag, hit.otherLayer);
}

void InkBlob::Resolve(State into) {
  state = into;
  resolved = true;
  SetOwnLook(false);
}

// The bar is laid along the line as it is now, from the brush tip to the blob; the blob is done.
void InkBlob::BecomeBar(bool crate) {
  Resolve(crate ? kCrate : kSteelBar);
  const rd::Vec2 from = StartPoint(), to = EndPoint();
  gameObject().SetActive(false);
  Sound(crate ? crateClip : steelClip);
  rd::GameObject* pool = barPool.get();
  rd::GameObject* free = pool ? TakeFreeShot(*pool) : nullptr;
  InkBar* bar = free ? free->GetComponent<InkBar>() : nullptr;
  if (!bar) return;
  if (crate) bar->DropAsCrate(from, to, angleRot, blue);
  else bar->LayAsSteel(from, to, angleRot);
}

// The blob stays out, invisible, to draw the line to what it holds (a body at its origin, where
// the tether holds it; a bodiless piece of terrain where the blob struck it, frozen there); a
// longer line lasts longer.
void InkBlob::Link(rd::GameObject& other) {
  Sound(linkClip);
  Resolve(kLinked);
  if (rd::RigidBody* body = gameObject().GetComponent<rd::RigidBody>()) body->SetConstraints(rd::kFreezeAll);
  rd::RigidBody* held = other.GetComponent<rd::RigidBody>();
  if (!held) held = other.GetComponentInParent<rd::RigidBody>();
  rd::GameObject& end = held ? other : gameObject();
  if (InkBrush* brush = thrower.get()) brush->Tether(held, end.transform.position());
  grabbedBody.Reset(held);
  grabbed_.Reset(&other);
  lineEnd.Reset(&end);
  const float length = (EndPoint() - StartPoint()).Length();
  if (DestroyInTime* life = gameObject().GetComponent<DestroyInTime>()) life->time -= 2 * static_cast<int>(length);
  grabLength = length;
}

void InkBlob::SetOwnLook(bool on) {
  if (rd::Collider* own = gameObject().GetComponent<rd::Collider>()) own->SetEnabled(on);
  if (rd::SpriteRenderer* blot = gameObject().GetComponent<rd::SpriteRenderer>()) blot->SetEnabled(on);
}

void InkBlob::Sound(const std::string& clip) {
  if (InkBrush* brush = thrower.get()) brush->PlaySound(clip);
}

// Drawn after every body has moved, so the line meets the brush and the blob where they are.
void InkBlob::LateUpdate() {
  rd::LineRenderer* drawn = line.get();
  if (!drawn) return;
  drawn->useWorldSpace = true;
  drawn->points = {StartPoint(), EndPoint()};
}

void InkBlob::Fields(InkBlob& b, rd::FieldReader& f) {
  f.Ref("TraitEncre", &b.line).Float("angleRot", &b.angleRot, -360, 360).Float("dragPerUnit", &b.dragPerUnit, 0, 1e4f);
  f.String("PowerAbilityLink", &b.linkClip).String("PowerAbilitySolid", &b.steelClip);
  f.String("PowerAbilityCaisse", &b.crateClip);
}

}  // namespace game
