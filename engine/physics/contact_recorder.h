#pragma once
// Writes down, while Box2D steps, which collider pairs start and stop touching, and hands the
// events to the objects afterwards. A pair of colliders made of several fixtures enters once
// and exits once. Each side's object gets the event, and so does the object of the side's body
// when that is another object. Objects hidden or destroyed by an earlier event of the batch get
// nothing more; an event whose other collider no longer exists is dropped.
#include <array>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include <box2d/box2d.h>

#include "engine/core/contact.h"
#include "engine/core/object.h"

namespace rd {

class Collider;

class ContactRecorder final : public b2ContactListener {
 public:
  void BeginContact(b2Contact* contact) override;
  void EndContact(b2Contact* contact) override;

  // Delivers everything recorded so far, including events that the deliveries cause.
  void Deliver();

 private:
  struct Pair {
    int touching = 0;
    bool trigger = false;
  };
  struct Event {
    bool enter = true;
    bool trigger = false;
    Handle<Collider> a, b;
    std::array<Vec2, 2> points{};
    int pointCount = 0;
    Vec2 normal;        // from a toward b
    Vec2 relativeVelocity;  // b's minus a's
  };
  struct PairHash {
    size_t operator()(const std::pair<const Collider*, const Collider*>& p) const {
      return std::hash<const void*>()(p.first) * 31 ^ std::hash<const void*>()(p.second);
    }
  };

  Event Record(b2Contact* contact, Collider* a, Collider* b, bool enter, bool trigger) const;
  void DeliverSide(const Event& e, Collider& self, Collider& other, float sign) const;

  std::unordered_map<std::pair<const Collider*, const Collider*>, Pair, PairHash> pairs_;
  std::vector<Event> events_;
};

}  // namespace rd
