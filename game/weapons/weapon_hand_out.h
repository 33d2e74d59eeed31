#pragma once
// The fight scene's weapon hand-out: at start it picks each side's weapon, builds it in the
// fighter's hand or on its feet ("Perso" blue, "Perso 2" red), hands the blue weapon's special
// moves to the blue fighter's attack button, and removes the scene's weapon objects (pools,
// effects) that neither side's weapon uses, each side keeping only its own.
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/object.h"
#include "game/weapons/move_tally.h"
#include "game/weapons/weapon_selection.h"

namespace rd {
class FieldReader;
}

namespace game {

class PlayerDirection;

class WeaponHandOut final : public rd::Behaviour {
 public:
  static void Fields(WeaponHandOut& w, rd::FieldReader& f);

  rd::Handle<PlayerDirection> playerControl;   // found on the blue hand "bout" when unset
  int Choose1 = WeaponPicks::kNoPick, Choose2 = WeaponPicks::kNoPick;
  int indexWeaponEnemy = -1;
  rd::Handle<rd::GameObject> weapon1, weapon2;  // what was built, null for bare hands
  rd::Handle<rd::GameObject> weapon1Second, weapon2Second;  // the other hand's or foot's object of a pair
  SpecialMoves moves;  // fired this round (move_tally.h)
  // Why a picked weapon could not be built (each naming its prefab file); also on stderr.
  std::vector<std::string> loadErrors;

  void Start() override;

 private:
  void HandOverAttack();
  void RemoveUnused(int blueWeapon, int redWeapon);
};

}  // namespace game
