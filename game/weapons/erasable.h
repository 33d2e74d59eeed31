#pragma once
// Marks a fight-scene object that belongs to one side's weapon (a projectile pool, an effect
// placed in the scene). At fight start the weapon hand-out removes every marked object whose
// weapon that side does not hold; an object marked for either side stays while one side holds it.
#include <string>

#include "engine/core/behaviour.h"

namespace rd {
class FieldReader;
}

namespace game {

class Erasable final : public rd::Behaviour {
 public:
  static void Fields(Erasable& e, rd::FieldReader& f);

  int weapon = 0;    // a weapon number of the catalogue; 0 belongs to no weapon and is always removed
  std::string side;  // "blue", "red", or empty for either side

  bool NeededBy(int blueWeapon, int redWeapon) const;
};

}  // namespace game
