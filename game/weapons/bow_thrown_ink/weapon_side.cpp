/*
 * Sets both side flags from the weapon's layer: the two red weapon layers give red, any other
 * layer blue.
 */
#include "game/weapons/bow_thrown_ink/weapon_side.h"

#include "engine/core/game_object.h"
#include "game/core/layer.h"
#include "game/weapons/weapon_shape.h"

namespace game {

void TakeSideFromWeaponLayer(WeaponBehaviour& w) {
  const Layer layer = AsLayer(w.gameObject().layer());
  w.PlayerOneOrTwo = layer == Layer::RedWeapon || layer == Layer::RedWeaponSpecial;
  w.isBlue = !w.PlayerOneOrTwo;
}

}  // namespace game
