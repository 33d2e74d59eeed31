/*
 * Registers the shield prefab's component types by name, each with a reader that fills its fields
 * from data. The quoted names are the keys used in the data, so they have to stay as they are even
 * when a C++ member is renamed.
 */
#include "game/duel/shield_types.h"

#include "engine/core/registry.h"
#include "game/duel/shield_bubble.h"
#include "game/duel/shield_lifetime.h"
#include "game/duel/shield_link.h"

namespace game {

void RegisterShieldTypes(rd::ComponentRegistry& types) {
  types.Register<ShieldLink>("ShieldLink", [](ShieldLink& s, rd::FieldReader& f) { f.Ref("bubble", &s.bubble); });
  types.Register<BouclierAbility>("BouclierAbility", [](BouclierAbility& b, rd::FieldReader& f) {
    f.Float("sizeMax", &b.sizeMax, 0, 100).Float("growFactor", &b.growFactor, 0, 100);
  });
  types.Register<DestroyInTime>("DestroyInTime", [](DestroyInTime& d, rd::FieldReader& f) {
    f.Int("timeToDesactive", &d.timeToDesactive, 1, 1000000);
  });
}

}  // namespace game
