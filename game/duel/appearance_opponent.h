#pragma once
// An opponent for a quick fight nobody picked one for (the command line's): any character of the
// roster but the player's own, so every match shows someone new.
#include <string>
#include <vector>

namespace rd {
class Random;
}

namespace game {

// Empty when the roster is empty; the player's own character only when it is all there is.
std::string DrawOpponent(const std::vector<std::string>& roster, const std::string& player, rd::Random& random);

}  // namespace game
