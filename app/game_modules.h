#pragma once
#include <string>

// Installs the game modules that sit above the core (arenas, the duel, menus): their data and
// their gallery sections. The core's scenes come from game::InstallGame.
namespace rd {
class ComponentRegistry;
class World;
}

// Every component type prefabs may name, the engine's and each game module's, from each module's
// one list. The program runs it once, for the global registry, before any command.
void RegisterAllTypes(rd::ComponentRegistry& types);

// False, with the reasons on stderr, when a module's data is broken. lang is the --lang override
// ("" for the desktop's language).
bool InstallGameModules(rd::World& world, const std::string& lang);
