/*
 * Drives the cutting box and both looks through one switch, Cutting, so they change in the same
 * call at launch and at the dash's end.
 */
#include "game/weapons/chainsaw.h"

#include "engine/core/field_reader.h"
#include "engine/core/game_object.h"
#include "engine/physics/box_collider.h"
#include "game/weapons/dash_effects.h"

namespace game {

void ChainSaw::Start() {
  DashBlade::Start();
  // Sets the resting state, whatever the prefab left switched on.
  Cutting(false);
}

void ChainSaw::Cutting(bool on) {
  if (rd::BoxCollider* teeth = box.get()) teeth->SetEnabled(on);
  ShowEffect(normal, !on);
  ShowEffect(ultimate, on);
}

void ChainSaw::Fields(ChainSaw& c, rd::FieldReader& f) {
  DashBlade::Fields(c, f);
  f.Ref("box", &c.box).Ref("normal", &c.normal).Ref("ulti", &c.ultimate);
}

}  // namespace game
