#include "game/weapons/register_weapon_types.h"

#include "engine/core/registry.h"
#include "game/weapons/chainsaw.h"
#include "game/weapons/effacable.h"
#include "game/weapons/fire_blade.h"
#include "game/weapons/hammer.h"
#include "game/weapons/sword.h"
#include "game/weapons/weapon_choose.h"
#include "game/weapons/weapon_grip.h"

namespace game {

void RegisterWeaponTypes(rd::ComponentRegistry& types) {
  types.Register<Sword>("Sword");
  types.Register<ChainSaw>("ChainSaw");
  types.Register<Hammer>("Hammer");
  types.Register<FireBlade>("FireBlade");
  types.Register<weaponChoose>("weaponChoose");
  types.Register<Effacable>("Effacable");
  types.Register<WeaponGrip>("WeaponGrip");
}

}  // namespace game
