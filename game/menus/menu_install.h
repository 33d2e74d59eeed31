#pragma once
// Puts the main menu into the game: the "Menu1" scene built from scenes/Menu1.json, and the road
// from the online loading screen's search to the fight.
namespace rd {
class World;
}

namespace game {

void InstallMainMenu(rd::World& world);

}  // namespace game
