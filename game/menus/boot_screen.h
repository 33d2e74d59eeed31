#pragma once
// What the window shows from its very first frame while the game starts up behind the opening
// ad: the game's title, its line and a spinning loading mark, instead of a blank dark window.
// Built with the boot scene and gone with it.
namespace rd {
class World;
}

namespace game {

void BuildBootScreen(rd::World& world);

}  // namespace game
