#pragma once
// A weapon built in a fighter's hand sits on its side's weapon layer: that layer tells a family
// weapon which side it fights for before the shared start looks up that side's parts.
#include "engine/core/game_object.h"
#include "game/core/layer.h"
#include "game/weapons/weapon_shape.h"

namespace game {

inline void TakeSideFromLayer(WeaponBehaviour& weapon) {
  weapon.PlayerOneOrTwo = weapon.gameObject().layer() == LayerNumber(Layer::RedWeapon);
  weapon.isBlue = !weapon.PlayerOneOrTwo;
}

}  // namespace game
