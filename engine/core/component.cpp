/*
 * Links a component to its object and world, and tells the world when its enabled flag takes
 * effect. Reaching the transform or the world needs an owner; the two activity checks tolerate its
 * absence.
 */
#include "engine/core/component.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"

namespace rd {

Transform& Component::transform() const { return owner_->transform; }
World& Component::world() const { return owner_->world(); }

bool Component::isActiveAndEnabled() const {
  return enabled_ && owner_ && owner_->activeInHierarchy() && !destroying();
}

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  // On an inactive object just the flag changes, with no notice to the world.
  if (owner_ && owner_->activeInHierarchy() && !destroying()) world().OnComponentActive(*this, enabled);
}

}  // namespace rd
