#pragma once
// Makes the collection screen's behaviours nameable in prefabs, with the fields designers set.
#include "engine/core/registry.h"

namespace game {

void RegisterCollectionTypes(rd::ComponentRegistry& types);

}  // namespace game
