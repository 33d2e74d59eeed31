#pragma once
// What a ray cast found.
#include "engine/core/math.h"

namespace rd {

class Collider;
class GameObject;

struct RaycastHit {
  Collider* collider = nullptr;
  GameObject* gameObject = nullptr;  // the collider's object
  Vec2 point;
  Vec2 normal;         // surface normal at the point, facing the ray
  float distance = 0;  // from the origin
  float fraction = 0;  // distance over the ray's length
};

}  // namespace rd
