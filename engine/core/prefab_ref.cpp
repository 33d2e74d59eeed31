/*
 * Resolves a link by file name through its library at each call, so a replaced cache entry is
 * picked up next time.
 */
#include "engine/core/prefab_ref.h"

#include "engine/core/prefab.h"
#include "engine/core/prefab_library.h"

namespace rd {

std::shared_ptr<const Prefab> PrefabRef::get() const {
  return *this ? library_->Load(file_) : nullptr;
}

GameObject* PrefabRef::Instantiate(World& world, GameObject* parent) const {
  std::shared_ptr<const Prefab> prefab = get();
  return prefab ? rd::Instantiate(world, *prefab, parent) : nullptr;
}

}  // namespace rd
