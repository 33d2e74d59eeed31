/*
 * Loads a table of its own for the check, so the global one is left alone, and takes the upper end
 * of the range in the message from that table.
 */
#include "game/arenas/arena_number_check.h"

#include <vector>

#include "game/arenas/arena_table.h"
#include "game/arenas/register_arena_types.h"

namespace game {

std::string ArenaNumberProblem(const rd::Resources& resources, const std::string& option, long number) {
  // The random request is not a row, so it is accepted before the table is loaded.
  if (number == kRandomArenaCode) return "";
  ArenaTable table;
  std::vector<std::string> loadErrors;
  if (!LoadArenaTable(resources, table, &loadErrors) || table.Has(static_cast<int>(number))) return "";
  return "--" + option + " expects an arena of arenas/table.json (" + std::to_string(kSurvivalArena) + ".." +
         std::to_string(table.highest()) + ", " + std::to_string(kRandomArenaCode) + " for a random one), got " +
         std::to_string(number);
}

}  // namespace game
