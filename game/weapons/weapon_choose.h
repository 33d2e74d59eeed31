#pragma once
// The fight scene's weapon hand-out: at start it picks each side's weapon, builds it in the
// fighter's hand ("Perso" blue, "Perso 2" red) and hands the blue weapon's special move to the
// blue fighter's attack button.
#include "engine/core/behaviour.h"
#include "engine/core/object.h"
#include "game/weapons/weapon_selection.h"

namespace game {

class PlayerDirection;

class weaponChoose final : public rd::Behaviour {
 public:
  rd::Handle<PlayerDirection> playerControll;  // found on the blue hand "bout" when unset
  int Choose1 = WeaponPicks::kNoPick, Choose2 = WeaponPicks::kNoPick;
  int indexWeaponEnemy = -1;
  rd::Handle<rd::GameObject> weapon1, weapon2;  // what was built, null for bare hands

  void Start() override;
};

}  // namespace game
