#pragma once
// Registers the game's scenes and global start-up with a world.
#include <string>

#include "game/core/setting.h"

namespace rd {
class World;
}

namespace game {

inline constexpr const char* kCataloguePath = "catalogue/catalogue.json";

// Reads and checks the catalogue from the game's resources; null with `error` set when it is
// missing or broken.
std::optional<Setting> LoadCatalogue(rd::World& world, std::string* error);

// Registers "Splash", "Menu1", "StoryMode" and "GamePlay". Returns false (with a message on
// stderr) when the game's data cannot be loaded.
bool InstallGame(rd::World& world);

}  // namespace game
