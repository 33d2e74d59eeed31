#pragma once
// Whether a number typed on the command line (--arena N) names an arena, answered from the arena
// table alone so a bad number is refused before any window or lock opens.
#include <string>

namespace rd {
class Resources;
}

namespace game {

// Empty when number is a row of the table under resources or the random request; otherwise the
// message for `option`. A table that does not load is left to the game's start-up to report.
std::string ArenaNumberProblem(const rd::Resources& resources, const std::string& option, long number);

}  // namespace game
