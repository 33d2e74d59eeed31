// The effect behaviours weapons share (markers, show-with effects, the effects that act on the
// fighter they touch), under the names their prefabs use (`teleportable` is the arenas' own,
// registered with them). This family's own list: add each new type here, next to its header
// include, so the families never edit one shared file.
#include "game/weapons/register_weapon_types.h"

#include "engine/core/registry.h"
#include "game/weapons/effect_markers.h"
#include "game/weapons/effects/drag_turn.h"
#include "game/weapons/effects/electric_field.h"
#include "game/weapons/effects/growing_blast.h"
#include "game/weapons/effects/ricochet_sound.h"
#include "game/weapons/effects/spin.h"
#include "game/weapons/effects/stun.h"
#include "game/weapons/effects/trip.h"

namespace game {

void RegisterWeaponEffectTypes(rd::ComponentRegistry& types) {
  types.Register<BombEffector>("BombEffector");
  types.Register<KnockBackOnShow>("explsionActiveKnockBack");
  types.Register<DestroyOnHit>("DestroyOnHit");
  types.Register<TimedParticleEffect>("PEDestoryTimed");
  types.Register<GrowingBlast>("explosion");
  types.Register<ElectricField>("electricity");
  types.Register<Trip>("banana");
  types.Register<Stun>("disemblr");
  types.Register<RicochetSound>("rebondLaser");
  types.Register<Spin>("Rotate");
  types.Register<DragTurn>("Roate3D");
}

}  // namespace game
