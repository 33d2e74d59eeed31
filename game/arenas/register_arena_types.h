#pragma once
// The arena pieces as prefabs name them (registered once per registry: at start-up for the global
// one), and the arena data (terrain styles, the arena table, the background and scenery sprites),
// loaded at start-up after the render install.
#include <string>
#include <vector>

namespace rd {
class ComponentRegistry;
class Resources;
}

namespace game {

void RegisterArenaTypes(rd::ComponentRegistry& types);
// Loads styles.json and table.json through resources; false with the reasons on a broken file.
bool LoadArenaData(const rd::Resources& resources, std::vector<std::string>* errors);
// Loads only table.json into table (the command line checks --arena against it before start-up).
class ArenaTable;
bool LoadArenaTable(const rd::Resources& resources, ArenaTable& table, std::vector<std::string>* errors);

}  // namespace game
