#pragma once
#include <string>

// Installs the game modules that sit above the core (arenas, the duel, menus): their component
// types, their data and their gallery sections. The core's scenes come from game::InstallGame.
namespace rd {
class World;
}

// False, with the reasons on stderr, when a module's data is broken. lang is the --lang override
// ("" for the desktop's language).
bool InstallGameModules(rd::World& world, const std::string& lang);
