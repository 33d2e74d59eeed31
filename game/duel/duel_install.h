#pragma once
// Puts the duel into the game: the match configuration among the boot objects, and the
// "GamePlay" scene built from scenes/GamePlay.json.
#include <optional>

namespace rd {
class World;
}

namespace game {

void InstallDuel(rd::World& world);

// The quick fight the command line asks for (--fight): the match settings it may set.
struct QuickFightOptions {
  int weaponBlue = 0, weaponRed = 0;  // weapon numbers, 0 = random
  std::optional<int> arena;           // empty: drawn at random
  int aiLevel = 3;
  bool twoPlayer = false;
};

// Makes the boot hand over straight to a fight with those settings instead of the menu (and the
// first-run tutorial, which it marks as done).
void BootIntoQuickFight(const QuickFightOptions& options);

}  // namespace game
