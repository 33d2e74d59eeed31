// The ray, point and circle queries of PhysicsWorld.
#include <algorithm>

#include <box2d/box2d.h>

#include "engine/core/game_object.h"
#include "engine/physics/b2_convert.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"

namespace rd {

namespace {

// The filter shared by all queries: a fixture counts only with a collider that is active, enabled
// and on a layer in mask, and a sensor only when triggers are wanted.
Collider* Accepted(b2Fixture* f, uint32_t mask, bool hitTriggers) {
  auto* c = reinterpret_cast<Collider*>(f->GetUserData().pointer);
  if (!c || (f->IsSensor() && !hitTriggers) || !(mask & LayerBit(c->gameObject().layer()))) return nullptr;
  return c->isActiveAndEnabled() ? c : nullptr;
}

// Box2D reports fixtures along a ray in no set order and steers by the returned number: -1 skips
// the fixture, 1 goes on at full length, and a fraction cuts the ray there.
class RayCollector final : public b2RayCastCallback {
 public:
  RayCollector(uint32_t mask, bool hitTriggers, bool all, float length)
      : mask_(mask), triggers_(hitTriggers), all_(all), length_(length) {}
  float ReportFixture(b2Fixture* f, const b2Vec2& point, const b2Vec2& normal, float fraction) override {
    Collider* c = Accepted(f, mask_, triggers_);
    if (!c) return -1;  // ignore and go on
    // fraction is the share of the whole ray: 0.25 of a length of 8 is a distance of 2.
    RaycastHit hit{c, &c->gameObject(), FromB2(point), FromB2(normal), fraction * length_, fraction};
    if (all_) {
      hits.push_back(hit);
      return 1;
    }
    // The ray was cut at the last accepted hit, so this one is no farther and replaces it.
    hits.assign(1, hit);
    return fraction;  // only nearer hits from now on
  }
  std::vector<RaycastHit> hits;

 private:
  uint32_t mask_;
  bool triggers_, all_;
  float length_;
};

// QueryAABB offers fixtures by their enlarged bounding boxes, so each is tested exactly here:
// against the probe shape if there is one, else as a point.
class OverlapCollector final : public b2QueryCallback {
 public:
  OverlapCollector(uint32_t mask, bool hitTriggers, bool all, const b2Shape* probe, b2Vec2 at)
      : mask_(mask), triggers_(hitTriggers), all_(all), probe_(probe), at_(at) {}
  bool ReportFixture(b2Fixture* f) override {
    Collider* c = Accepted(f, mask_, triggers_);
    // A collider of several fixtures is listed once; true keeps the search going.
    if (!c || std::find(found.begin(), found.end(), c) != found.end()) return true;
    bool hit = probe_ ? b2TestOverlap(probe_, 0, f->GetShape(), 0, b2Transform(at_, b2Rot(0)), f->GetBody()->GetTransform())
                      : f->TestPoint(at_);
    if (hit) found.push_back(c);
    // False ends the query, so without all_ the answer is the first hit found, not the nearest.
    return all_ || !hit;
  }
  std::vector<Collider*> found;

 private:
  uint32_t mask_;
  bool triggers_, all_;
  const b2Shape* probe_;
  b2Vec2 at_;
};

std::vector<RaycastHit> CastRay(const b2World& world, Vec2 origin, Vec2 direction, float distance, uint32_t mask,
                                bool triggers, bool all) {
  Vec2 dir = direction.Normalized();
  // Box2D refuses a ray of no length.
  if (!(distance > 0) || dir.LengthSquared() == 0) return {};
  // Keeps the end point finite for an infinite distance. It must happen before the collector takes
  // the length, or fraction * length_ would not match the ray cast.
  distance = std::min(distance, 1e6f);
  RayCollector collector(mask, triggers, all, distance);
  world.RayCast(&collector, ToB2(origin), ToB2(origin + dir * distance));
  // Needed when all hits are gathered, as they arrive in report order.
  std::sort(collector.hits.begin(), collector.hits.end(),
            [](const RaycastHit& a, const RaycastHit& b) { return a.fraction < b.fraction; });
  return collector.hits;
}

std::vector<Collider*> Overlap(const b2World& world, Vec2 center, float radius, uint32_t mask, bool triggers,
                               bool all) {
  b2CircleShape circle;
  circle.m_radius = radius;
  // A radius of 0 or less becomes a point test. Box2D edge shapes contain no point, so that test
  // never finds them.
  bool isCircle = radius > 0;
  OverlapCollector collector(mask, triggers, all, isCircle ? &circle : nullptr, ToB2(center));
  float reach = isCircle ? radius : 1e-3f;
  b2AABB box;
  box.lowerBound = ToB2(center - Vec2{reach, reach});
  box.upperBound = ToB2(center + Vec2{reach, reach});
  world.QueryAABB(&collector, box);
  return collector.found;
}

}  // namespace

std::optional<RaycastHit> PhysicsWorld::Raycast(Vec2 origin, Vec2 direction, float distance, uint32_t mask) const {
  auto hits = CastRay(*b2_, origin, direction, distance, mask, queriesHitTriggers, false);
  if (hits.empty()) return std::nullopt;
  return hits.front();
}

// A collider made of several fixtures can appear once for each one the ray meets.
std::vector<RaycastHit> PhysicsWorld::RaycastAll(Vec2 origin, Vec2 direction, float distance, uint32_t mask) const {
  return CastRay(*b2_, origin, direction, distance, mask, queriesHitTriggers, true);
}

Collider* PhysicsWorld::OverlapPoint(Vec2 point, uint32_t mask) const {
  auto found = Overlap(*b2_, point, 0, mask, queriesHitTriggers, false);
  return found.empty() ? nullptr : found.front();
}

std::vector<Collider*> PhysicsWorld::OverlapPointAll(Vec2 point, uint32_t mask) const {
  return Overlap(*b2_, point, 0, mask, queriesHitTriggers, true);
}

Collider* PhysicsWorld::OverlapCircle(Vec2 center, float radius, uint32_t mask) const {
  auto found = Overlap(*b2_, center, radius, mask, queriesHitTriggers, false);
  return found.empty() ? nullptr : found.front();
}

std::vector<Collider*> PhysicsWorld::OverlapCircleAll(Vec2 center, float radius, uint32_t mask) const {
  return Overlap(*b2_, center, radius, mask, queriesHitTriggers, true);
}

}  // namespace rd
