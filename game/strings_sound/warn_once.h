#pragma once
// A warning about the game's data, printed once however often the data is read.
#include <string>

namespace game {

void WarnOnce(const std::string& message);

}  // namespace game
