/*
 * Binds each type name that prefabs use to its C++ class, in the registry it is given. The types
 * listed directly go in first, then each family's list runs on the same registry.
 */
#include "game/weapons/register_weapon_types.h"

#include "engine/core/registry.h"
#include "game/weapons/chainsaw.h"
#include "game/weapons/erasable.h"
#include "game/weapons/fire_blade.h"
#include "game/weapons/hammer.h"
#include "game/weapons/sword.h"
#include "game/weapons/weapon_hand_out.h"
#include "game/weapons/weapon_grip.h"

namespace game {

void RegisterWeaponTypes(rd::ComponentRegistry& types) {
  types.Register<Sword>("Sword");
  types.Register<ChainSaw>("ChainSaw");
  types.Register<Hammer>("Hammer");
  types.Register<FireBlade>("FireBlade");
  // Types are found by this string, so it must keep the prefabs' spelling even where the class is
  // called otherwise.
  types.Register<WeaponHandOut>("weaponChoose");
  types.Register<Erasable>("Effacable");
  types.Register<WeaponGrip>("WeaponGrip");
  RegisterGunsBeamsTypes(types);
  RegisterRandomPowerTypes(types);
  RegisterBowThrownInkTypes(types);
  RegisterSaberShieldStaffTypes(types);
  RegisterLeapLungeRocketTypes(types);
  RegisterStanceThrowTypes(types);
  RegisterWeaponEffectTypes(types);
  RegisterWingTypes(types);
}

}  // namespace game
