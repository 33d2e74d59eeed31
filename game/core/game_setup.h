#pragma once
// Registers the game's scenes and global start-up with a world.
namespace rd {
class World;
}

namespace game {

// Registers "Splash", "Menu1", "StoryMode" and "GamePlay". Returns false (with a message on
// stderr) when the game's data cannot be loaded.
bool InstallGame(rd::World& world);

}  // namespace game
