#include "game/weapons/register_weapon_types.h"

#include "engine/core/registry.h"
#include "game/core/weapon_catalogue.h"
#include "game/duel/player_direction.h"
#include "game/weapons/dash_blade_types.h"
#include "game/weapons/effacable.h"
#include "game/weapons/weapon_choose.h"
#include "game/weapons/weapon_grip.h"

namespace game {

void RegisterWeaponTypes(rd::ComponentRegistry& types) {
  RegisterDashBladeTypes(types);
  types.Register<weaponChoose>("weaponChoose",
                               [](weaponChoose& w, rd::FieldReader& f) { f.Ref("playerControll", &w.playerControll); });
  types.Register<Effacable>("Effacable", [](Effacable& e, rd::FieldReader& f) {
    f.Int("weapon", &e.weapon, 0, kUnboundedWeaponNumber).String("side", &e.side);
  });
  types.Register<WeaponGrip>("WeaponGrip", [](WeaponGrip& g, rd::FieldReader& f) {
    f.Bool("onFeet", &g.onFeet).Float("scale", &g.scale, 0.05f, 20).Float("limit", &g.limit, 0, 180).Vec2("offset", &g.offset);
  });
}

}  // namespace game
