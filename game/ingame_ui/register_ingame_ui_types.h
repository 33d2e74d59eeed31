#pragma once
// Makes the fight's interface behaviours nameable in prefabs, with the fields designers set.
#include "engine/core/registry.h"

namespace game {

void RegisterInGameUiTypes(rd::ComponentRegistry& types);

}  // namespace game
