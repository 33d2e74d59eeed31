// The behaviours of guns, launchers and beams (blaster, bomb, portal gun, sniper, bazooka, laser and beam weapons), under the names their prefabs use.
// This family's own list: add each new type here, next to its header include, so the families
// never edit one shared file.
#include "game/weapons/register_weapon_types.h"

#include "engine/core/registry.h"
#include "game/weapons/guns_beams/bazooka.h"
#include "game/weapons/guns_beams/bomb.h"
#include "game/weapons/guns_beams/gun.h"
#include "game/weapons/guns_beams/laser_weapons.h"
#include "game/weapons/guns_beams/portal_gun.h"
#include "game/weapons/guns_beams/shot_impact.h"
#include "game/weapons/guns_beams/sniper.h"

namespace game {

void RegisterGunsBeamsTypes(rd::ComponentRegistry& types) {
  types.Register<Gun>("Gun");
  types.Register<ShotImpact>("ShotImpact");
  types.Register<Bomb>("bomb");
  types.Register<BombFuse>("BombExplosion");
  types.Register<BombBlast>("BombBlast");
  types.Register<Sniper>("Sniper");
  types.Register<Unicorn>("Unicorn");
  types.Register<Bazooka>("Bazouka");
  types.Register<ArmCannon>("Megaman");
  types.Register<EnergyBlade>("EnergyBlade");
  types.Register<PortalGun>("PortalGun");
}

}  // namespace game
