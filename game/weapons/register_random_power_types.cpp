// The behaviours of random-power weapons (magic wand, guitar, gauntlet, pickaxe, iron hand), under the names their prefabs use.
// This family's own list: add each new type here, next to its header include, so the families
// never edit one shared file.
#include "game/weapons/register_weapon_types.h"

#include "engine/core/registry.h"
#include "game/weapons/random_power/gauntlet.h"
#include "game/weapons/random_power/guitar.h"
#include "game/weapons/random_power/iron_hand.h"
#include "game/weapons/random_power/pickaxe.h"
#include "game/weapons/random_power/piston_push.h"
#include "game/weapons/random_power/teleport_bolt.h"
#include "game/weapons/random_power/time_stop_field.h"
#include "game/weapons/random_power/wand.h"

namespace game {

void RegisterRandomPowerTypes(rd::ComponentRegistry& types) {
  types.Register<Wand>("Baguette");
  types.Register<TeleportBolt>("teleport");
  types.Register<Pickaxe>("Pioche");
  types.Register<Guitar>("Guitarre");
  types.Register<IronHand>("IronHand");
  types.Register<StoneGauntlet>("InfinityGauntlet");
  types.Register<TimeStopField>("TimeStopField");
  types.Register<PistonPush>("PistonPush");
}

}  // namespace game
