/*
 * Tells whether a marked object's weapon is held by the side it names. A number of 0 or less is
 * refused first, so it cannot match a side whose own number is 0.
 */
#include "engine/core/field_reader.h"
#include "game/core/weapon_catalogue.h"
#include "game/weapons/erasable.h"

namespace game {

bool Erasable::NeededBy(int blueWeapon, int redWeapon) const {
  if (weapon <= 0) return false;
  bool blue = blueWeapon == weapon, red = redWeapon == weapon;
  if (side == "blue") return blue;
  if (side == "red") return red;
  return blue || red;
}

void Erasable::Fields(Erasable& e, rd::FieldReader& f) {
  f.Int("weapon", &e.weapon, 0, kUnboundedWeaponNumber).String("side", &e.side);
}

}  // namespace game
