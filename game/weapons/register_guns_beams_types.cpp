// The behaviours of guns, launchers and beams (blaster, bomb, portal gun, sniper, bazooka, laser and beam weapons), under the names their prefabs use.
// This family's own list: add each new type here, next to its header include, so the families
// never edit one shared file.
#include "game/weapons/register_weapon_types.h"

#include "engine/core/registry.h"

namespace game {

void RegisterGunsBeamsTypes(rd::ComponentRegistry& types) {
  (void)types;  // none yet: the family's behaviours register here as they arrive
}

}  // namespace game
