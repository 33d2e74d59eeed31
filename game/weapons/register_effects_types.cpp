// The effect behaviours weapons share (markers, show-with effects), under the names their prefabs
// use (`teleportable` is the arenas' own, registered with them). This family's own list: add each new type here, next to its header include, so the
// families never edit one shared file.
#include "game/weapons/register_weapon_types.h"

#include "engine/core/registry.h"
#include "game/weapons/effect_markers.h"

namespace game {

void RegisterWeaponEffectTypes(rd::ComponentRegistry& types) {
  types.Register<BombEffector>("BombEffector");
  types.Register<KnockBackOnShow>("explsionActiveKnockBack");
  types.Register<DestroyOnHit>("DestroyOnHit");
  types.Register<TimedParticleEffect>("PEDestoryTimed");
}

}  // namespace game
