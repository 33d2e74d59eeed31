#pragma once
// Makes the reward screens' behaviours (free chest, slot machine, login reward, shop) nameable in
// prefabs, with the fields designers set.
#include "engine/core/registry.h"

namespace game {

void RegisterRewardTypes(rd::ComponentRegistry& types);

}  // namespace game
