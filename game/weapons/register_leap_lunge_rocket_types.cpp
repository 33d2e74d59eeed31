// The behaviours of leap, lunge and rocket weapons (boots, punch, axe, lance), under the names their prefabs use.
// This family's own list: add each new type here, next to its header include, so the families
// never edit one shared file.
#include "game/weapons/register_weapon_types.h"

#include "engine/core/registry.h"
#include "game/weapons/leap_lunge_rocket/axe.h"
#include "game/weapons/leap_lunge_rocket/blast_bloom.h"
#include "game/weapons/leap_lunge_rocket/lance.h"
#include "game/weapons/leap_lunge_rocket/rocket_boot.h"
#include "game/weapons/leap_lunge_rocket/rocket_fist.h"
#include "game/weapons/leap_lunge_rocket/rocket_gloves.h"

namespace game {

void RegisterLeapLungeRocketTypes(rd::ComponentRegistry& types) {
  types.Register<Axe>("Hache");
  types.Register<Lance>("Lance");
  types.Register<BlastBloom>("BlastBloom");
  types.Register<RocketBoot>("Boot");
  types.Register<RocketGlove>("Gauntlet");
  types.Register<RocketFist>("RocketFist");
}

}  // namespace game
