/*
 * Turns Box2D's contact callbacks into queued events and later hands them to game objects. The
 * callbacks count touching fixture pairs per collider pair in pairs_, and queue an event only when
 * that count leaves zero or returns to it. Record takes the geometry at once, while the contact is
 * at hand. Objects hear nothing until Deliver walks the queue and tells both sides.
 */
#include "engine/physics/contact_recorder.h"

#include "engine/core/game_object.h"
#include "engine/physics/b2_convert.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"

namespace rd {

namespace {

Collider* ColliderOf(b2Fixture* f) { return reinterpret_cast<Collider*>(f->GetUserData().pointer); }

// Orders the two pointers so that (a, b) and (b, a) find the same entry, whichever fixture Box2D
// names first.
std::pair<const Collider*, const Collider*> Key(const Collider* a, const Collider* b) {
  return a < b ? std::make_pair(a, b) : std::make_pair(b, a);
}

ContactKind KindOf(bool enter, bool trigger) {
  if (trigger) return enter ? ContactKind::kTriggerEnter : ContactKind::kTriggerExit;
  return enter ? ContactKind::kCollisionEnter : ContactKind::kCollisionExit;
}

void Hand(GameObject& to, ContactKind kind, const Collision& c) {
  if (to.destroying() || !to.activeInHierarchy()) return;
  to.DeliverContact(kind, c);
}

}  // namespace

void ContactRecorder::BeginContact(b2Contact* contact) {
  Collider* a = ColliderOf(contact->GetFixtureA());
  Collider* b = ColliderOf(contact->GetFixtureB());
  if (!a || !b) return;
  Pair& pair = pairs_[Key(a, b)];
  // Two colliders of two fixtures each can make up to four contacts; only the first, taking the
  // count from 0 to 1, records an enter.
  if (pair.touching++ > 0) return;
  pair.trigger = contact->GetFixtureA()->IsSensor() || contact->GetFixtureB()->IsSensor();
  events_.push_back(Record(contact, a, b, true, pair.trigger));
}

void ContactRecorder::EndContact(b2Contact* contact) {
  Collider* a = ColliderOf(contact->GetFixtureA());
  Collider* b = ColliderOf(contact->GetFixtureB());
  if (!a || !b) return;
  auto it = pairs_.find(Key(a, b));
  if (it == pairs_.end() || --it->second.touching > 0) return;
  bool trigger = it->second.trigger;
  pairs_.erase(it);
  events_.push_back(Record(contact, a, b, false, trigger));
}

ContactRecorder::Event ContactRecorder::Record(b2Contact* contact, Collider* a, Collider* b, bool enter,
                                               bool trigger) const {
  Event e;
  e.enter = enter;
  e.trigger = trigger;
  e.a = a;
  e.b = b;
  b2Body* ba = contact->GetFixtureA()->GetBody();
  b2Body* bb = contact->GetFixtureB()->GetBody();
  b2Vec2 at = 0.5f * (ba->GetWorldCenter() + bb->GetWorldCenter());
  // Sensor contacts carry no manifold points; they and exits measure the relative velocity midway
  // between the two mass centres instead.
  if (!trigger && enter && contact->GetManifold()->pointCount > 0) {
    b2WorldManifold world;
    contact->GetWorldManifold(&world);
    e.pointCount = contact->GetManifold()->pointCount;
    e.normal = FromB2(world.normal);
    at.SetZero();
    for (int i = 0; i < e.pointCount; ++i) {
      e.points[i] = FromB2(world.points[i]);
      at += world.points[i];
    }
    at *= 1.f / e.pointCount;
  }
  e.relativeVelocity = FromB2(bb->GetLinearVelocityFromWorldPoint(at) - ba->GetLinearVelocityFromWorldPoint(at));
  return e;
}

void ContactRecorder::Deliver() {
  // Indexed: a delivery that switches a collider off records its exits here, delivered in turn.
  for (size_t i = 0; i < events_.size(); ++i) {
    // Copied, since a delivery may append to events_ and move its storage, which would leave a
    // reference dangling.
    Event e = events_[i];
    Collider* a = e.a.get();
    Collider* b = e.b.get();
    if (!a || !b) continue;
    DeliverSide(e, *a, *b, 1);
    DeliverSide(e, *b, *a, -1);
  }
  events_.clear();
}

void ContactRecorder::DeliverSide(const Event& e, Collider& self, Collider& other, float sign) const {
  if (self.destroying()) return;
  Collision c;
  c.other = &other.gameObject();
  c.otherCollider = &other;
  c.collider = &self;
  c.otherTag = other.gameObject().tag;
  c.otherLayer = other.gameObject().layer();
  c.pointCount = e.pointCount;
  // The normal is stored from a toward b, so the -1 for b's side makes it point from self to other
  // on both sides; the velocity likewise becomes other's minus self's.
  for (int i = 0; i < e.pointCount; ++i) c.points[i] = {e.points[i], e.normal * sign};
  c.relativeVelocity = e.relativeVelocity * sign;
  ContactKind kind = KindOf(e.enter, e.trigger);
  GameObject& own = self.gameObject();
  Hand(own, kind, c);
  RigidBody* body = self.attachedRigidbody();
  if (body && &body->gameObject() != &own) Hand(body->gameObject(), kind, c);
}

}  // namespace rd
