#include "game/arenas/scenery/collide_reset_jump.h"

#include "engine/core/contact.h"
#include "engine/core/field_reader.h"
#include "engine/core/game_object.h"
#include "game/arenas/hazards/hazard_support.h"

namespace game {

void CollideResetJump::Fields(CollideResetJump& c, rd::FieldReader& f) { f.Bool("mutation", &c.mutation); }

void CollideResetJump::OnTriggerEnter(const rd::Collision& c) {
  if (!mutation || !c.other || !(c.otherLayer == kBlueWeaponLayer || c.otherLayer == kRedFighterLayer)) return;
  mutation = false;
  Stickman.Reset(c.other);
  gameObject().SetActive(false);
  // A fighter's parts sit side by side under its root. Each part grows by itself, once; growing
  // the root as well would grow every part a second time through it (and pull the parts apart).
  rd::GameObject* fighter = c.other->parent() ? c.other->parent() : c.other;
  for (rd::GameObject* part : fighter->children()) {
    rd::Vec2 s = part->transform.localScale();
    part->transform.SetLocalScale({s.x * kGrowth, s.y * kGrowth});
  }
}

}  // namespace game
