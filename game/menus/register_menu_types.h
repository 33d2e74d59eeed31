#pragma once
// Makes the menu behaviours nameable in prefabs, with the fields designers set.
#include "engine/core/registry.h"

namespace game {

void RegisterMenuTypes(rd::ComponentRegistry& types);

}  // namespace game
