#pragma once
// The cross-promotion list the bridge hands over at start-up. Kept; the game never reads it.
#include <string>
#include <vector>

namespace game {

struct OneMoregame {
  std::string pkm;
  std::string title;
  std::string des;
  std::string icon;
  std::string cover;
};

struct ListMoregame {
  std::vector<OneMoregame> apps;
};

// Reads {"apps":[{"pkm":..,"title":..,"des":..,"icon":..,"cover":..}]}. Missing or non-text keys
// stay empty; text that is not such an object gives an empty list.
ListMoregame ParseListMoregame(const std::string& json);

}  // namespace game
