#pragma once
// What a contact or trigger callback learns about the other side.
#include <array>
#include <string>

#include "engine/core/math.h"

namespace rd {

class GameObject;
class Component;

struct ContactPoint {
  Vec2 point;
  Vec2 normal;  // from this collider toward the other
};

struct Collision {
  GameObject* other = nullptr;       // the object that owns the other collider
  Component* otherCollider = nullptr;
  Component* collider = nullptr;     // this side's collider
  std::string otherTag;
  int otherLayer = 0;
  std::array<ContactPoint, 2> points{};
  int pointCount = 0;
  Vec2 relativeVelocity;             // other's velocity minus ours at the contact
};

}  // namespace rd
