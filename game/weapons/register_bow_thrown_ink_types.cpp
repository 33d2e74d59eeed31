// The behaviours of the bow, the thrown and returning weapons (grapple, yoyo, boomerang pair) and the ink brush, under the names their prefabs use.
// This family's own list: add each new type here, next to its header include, so the families
// never edit one shared file.
#include "game/weapons/register_weapon_types.h"

#include "engine/core/registry.h"
#include "game/weapons/bow_thrown_ink/arrow.h"
#include "game/weapons/bow_thrown_ink/boomerang.h"
#include "game/weapons/bow_thrown_ink/bow.h"
#include "game/weapons/bow_thrown_ink/grapple.h"
#include "game/weapons/bow_thrown_ink/ink_bar.h"
#include "game/weapons/bow_thrown_ink/ink_blob.h"
#include "game/weapons/bow_thrown_ink/ink_brush.h"
#include "game/weapons/bow_thrown_ink/yoyo.h"

namespace game {

void RegisterBowThrownInkTypes(rd::ComponentRegistry& types) {
  types.Register<Bow>("Arc");
  types.Register<Arrow>("arrow");
  types.Register<Boomerang>("Boomerang");
  types.Register<Grapple>("grappin");
  types.Register<GrappleHead>("grappinTete");
  types.Register<InkBrush>("Pinceau");
  types.Register<InkBlob>("Encre");
  types.Register<InkBar>("solidEncre");
  types.Register<Yoyo>("Yoyo");
  types.Register<YoyoDisc>("yoyoDisque");
}

}  // namespace game
