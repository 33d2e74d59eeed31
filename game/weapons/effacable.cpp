/*
 * Matches an object's weapon number against both fighters'; a side other than "blue" or "red"
 * accepts either.
 */
#include "game/weapons/effacable.h"

namespace game {

bool Effacable::NeededBy(int blueWeapon, int redWeapon) const {
  if (weapon <= 0) return false;
  bool blue = blueWeapon == weapon, red = redWeapon == weapon;
  if (side == "blue") return blue;
  if (side == "red") return red;
  return blue || red;
}

}  // namespace game
