#pragma once
// The 40 weapons of the catalogue by weapon number: the names of each side's scene objects (one,
// or a pair for weapons held in two hands or made of two parts), the behaviour that drives them,
// the projectile pools each side owns, and the prefab our fight scene builds them from.
#include <array>
#include <string_view>

#include "game/core/setting.h"

namespace game {

struct WeaponSlots {
  int number;                   // 1..40; the profile's list index is number - 1
  std::string_view stem;        // the weapon's own name in the scene data (players read the
                                // catalogue's name through game/core/display_names.h)
  std::string_view blueFirst, blueSecond;  // the second is empty for one-object weapons
  std::string_view redFirst, redSecond;
  std::string_view behaviour;
  std::string_view bluePool, redPool;      // empty when the weapon fires nothing pooled
  std::string_view prefab;      // file under assets/prefabs, empty while the weapon has no art
};

const std::array<WeaponSlots, kWeaponCount>& WeaponSlotTable();
// Null outside 1..40.
const WeaponSlots* FindWeaponSlots(int number);

}  // namespace game
