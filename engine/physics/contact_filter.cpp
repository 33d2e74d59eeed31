/*
 * Finds the collider behind each fixture and asks the matrix about their two layers, letting a
 * pair through when either fixture has no collider.
 */
#include "engine/physics/contact_filter.h"

#include "engine/core/game_object.h"
#include "engine/physics/collider.h"

namespace rd {

bool LayerContactFilter::ShouldCollide(b2Fixture* a, b2Fixture* b) {
  auto* ca = reinterpret_cast<Collider*>(a->GetUserData().pointer);
  auto* cb = reinterpret_cast<Collider*>(b->GetUserData().pointer);
  if (!ca || !cb) return true;
  return matrix_.Collides(ca->gameObject().layer(), cb->gameObject().layer());
}

}  // namespace rd
