#pragma once
// Which weapon each side gets at the start of a fight: the menus' picks, a random unlocked weapon
// for a random pick, any of the first 30 for a computer opponent, a weapon being tried once, and
// the quick-play series keeping the opponent's weapon from round to round.
#include <vector>

namespace rd {
class Random;
}

namespace game {

class Database;
class GameManager;
class Manager;

// A computer opponent's random weapon is one of the first this many weapon numbers.
constexpr int kComputerRandomWeapons = 30;

struct WeaponPicks {
  static constexpr int kNoPick = 50;
  int Choose1 = kNoPick, Choose2 = kNoPick;  // list indices (weapon number - 1)
  int indexWeaponEnemy = -1;                 // the opponent's random index, for the end screens
  int blueWeapon = 0, redWeapon = 0;         // weapon numbers to show, 0 for bare hands
};

// The list indices of the unlocked weapons, in list order; weapon 1 when none is unlocked so a
// random pick always has something to draw.
std::vector<int> UnlockedWeaponIndices(const Database* profile);

// Applies the rules, writing back what they change in the configuration (try weapon, survival
// restore) and the manager (the series cache, the try flag). The manager and profile may be null.
WeaponPicks ChooseWeapons(GameManager& config, Manager* manager, const Database* profile, rd::Random& random);

}  // namespace game
