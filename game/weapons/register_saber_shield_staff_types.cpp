// The behaviours of the lightsaber, the shield and the staff, under the names their prefabs use.
// This family's own list: add each new type here, next to its header include, so the families
// never edit one shared file.
#include "game/weapons/register_weapon_types.h"

#include "engine/core/registry.h"
#include "game/weapons/saber_shield_staff/lightsaber.h"
#include "game/weapons/saber_shield_staff/shock_wave_weapon.h"
#include "game/weapons/saber_shield_staff/staff.h"

namespace game {

void RegisterSaberShieldStaffTypes(rd::ComponentRegistry& types) {
  types.Register<Lightsaber>("lightsab");
  types.Register<Shield>("Bouclier");
  types.Register<GreatSword>("BusterSword");
  types.Register<Staff>("GayNhuY");
}

}  // namespace game
