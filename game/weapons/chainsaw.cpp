#include "game/weapons/chainsaw.h"

#include "engine/core/game_object.h"
#include "engine/physics/box_collider.h"
#include "game/weapons/dash_effects.h"

namespace game {

void ChainSaw::Start() {
  DashBlade::Start();
  Cutting(false);
}

void ChainSaw::Cutting(bool on) {
  if (rd::BoxCollider* teeth = box.get()) teeth->SetEnabled(on);
  ShowEffect(normal, !on);
  ShowEffect(ulti, on);
}

}  // namespace game
