/*
 * Finds the bodies touching a field's colliders and pushes them. While enabled, the field is
 * registered with its PhysicsWorld. ApplyToOverlaps walks Box2D's contact lists, filters by layer
 * and body type, and passes each remaining body to Push, which adds the subclass's force and then
 * damps the velocities.
 */
#include "engine/physics/force_field.h"

#include <algorithm>

#include <box2d/box2d.h>

#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/setter_fields.h"

namespace rd {

ForceField::~ForceField() = default;

void ForceField::OnEnable() {
  physics_ = &PhysicsWorld::Of(world());
  physics_->AddField(this);
}

void ForceField::OnDisable() {
  // physics_ is cleared below, so a second call, as when OnDestroy follows OnDisable, does
  // nothing.
  if (physics_) physics_->RemoveField(this);
  physics_ = nullptr;
}

void ForceField::OnDestroy() { OnDisable(); }

void ForceField::ApplyToOverlaps(float dt) {
  std::vector<RigidBody*> pushed;
  for (Collider* own : gameObject().GetComponents<Collider>()) {
    if (!own->isActiveAndEnabled()) continue;
    for (b2Fixture* mine : own->fixtures()) {
      for (b2ContactEdge* e = mine->GetBody()->GetContactList(); e; e = e->next) {
        b2Contact* c = e->contact;
        // The list belongs to the whole body, so contacts of its other fixtures have to be
        // skipped.
        if (!c->IsTouching() || (c->GetFixtureA() != mine && c->GetFixtureB() != mine)) continue;
        b2Fixture* theirs = c->GetFixtureA() == mine ? c->GetFixtureB() : c->GetFixtureA();
        auto* other = reinterpret_cast<Collider*>(theirs->GetUserData().pointer);
        if (!other || !(layerMask_ & LayerBit(other->gameObject().layer()))) continue;
        RigidBody* body = other->attachedRigidbody();
        if (!body || body->bodyType() != BodyType::kDynamic || !body->simulated()) continue;
        // A body met through several fixtures or colliders gets one push, with the first collider
        // found passed to ForceOn.
        if (std::find(pushed.begin(), pushed.end(), body) != pushed.end()) continue;
        pushed.push_back(body);
        Push(*body, *other, dt);
      }
    }
  }
}

void ForceField::Push(RigidBody& body, const Collider& collider, float dt) const {
  body.AddForce(ForceOn(body, collider));
  // Dividing by 1 + dt * drag slows a body without reversing it: drag 5 and dt 0.02 keep 1 / 1.1,
  // about 91%.
  if (drag_ > 0) body.SetVelocity(body.velocity() * (1.f / (1.f + dt * drag_)));
  if (angularDrag_ > 0) body.SetAngularVelocity(body.angularVelocity() * (1.f / (1.f + dt * angularDrag_)));
}

void ForceField::Fields(ForceField& field, FieldReader& f) {
  if (f.Has("layers")) {
    std::vector<float> numbers;
    f.FloatList("layers", &numbers);
    // The list replaces the old mask: [8, 10] gives 256 + 1024 = 1280. Bad entries are reported
    // and left out, and an empty list reaches no layer.
    uint32_t mask = 0;
    for (float n : numbers) {
      if (n < 0 || n >= kLayerCount || n != static_cast<int>(n)) f.Error("layers", "a layer is a whole number 0-31");
      else mask |= LayerBit(static_cast<int>(n));
    }
    field.SetLayerMask(mask);
  }
  float drag = field.drag(), angularDrag = field.angularDrag();
  f.Float("drag", &drag, 0, 1e6f).Float("angularDrag", &angularDrag, 0, 1e6f);
  field.SetDrag(drag);
  field.SetAngularDrag(angularDrag);
}

}  // namespace rd
