// The behaviours of stance and throw weapons (ice cream, knife, katana, scythe, saw, spear, shuriken), under the names their prefabs use.
// This family's own list: add each new type here, next to its header include, so the families
// never edit one shared file.
#include "game/weapons/register_weapon_types.h"

#include "engine/core/field_reader.h"
#include "engine/core/registry.h"
#include "game/weapons/stance_throw/copy_throw.h"
#include "game/weapons/stance_throw/katana.h"
#include "game/weapons/stance_throw/knife.h"
#include "game/weapons/stance_throw/saw.h"
#include "game/weapons/stance_throw/scythe.h"
#include "game/weapons/stance_throw/shuriken.h"
#include "game/weapons/stance_throw/teleport_knife.h"

namespace game {

void RegisterStanceThrowTypes(rd::ComponentRegistry& types) {
  types.Register<Katana>("katana");
  types.Register<Knife>("Knife");
  types.Register<TeleportKnife>("teleportKnife");
  types.Register<Shuriken>("Shuriken");
  types.Register<IceCream>("IceCream");
  types.Register<Spear>("Lancier");
  types.Register<Scythe>("Faux");
  types.Register<Saw>("SCi");
  types.Register<FireBladeStance>("FireBlade2", [](FireBladeStance& k, rd::FieldReader& f) { Katana::Fields(k, f); });
}

}  // namespace game
