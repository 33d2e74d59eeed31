#pragma once
// Makes the main menu's behaviours nameable in prefabs, with the fields designers set.
#include "engine/core/registry.h"

namespace game {

void RegisterMainMenuTypes(rd::ComponentRegistry& types);

}  // namespace game
