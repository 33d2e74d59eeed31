#include "game/weapons/register_weapon_types.h"

#include "engine/core/registry.h"
#include "game/duel/player_direction.h"
#include "game/weapons/weapon_choose.h"

namespace game {

void RegisterWeaponTypes(rd::ComponentRegistry& types) {
  types.Register<weaponChoose>("weaponChoose",
                               [](weaponChoose& w, rd::FieldReader& f) { f.Ref("playerControll", &w.playerControll); });
}

}  // namespace game
