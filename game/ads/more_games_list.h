#pragma once
// The cross-promotion list the bridge hands over at start-up. Kept; the game never reads it.
#include <string>
#include <vector>

namespace game {

struct MoreGamesEntry {
  std::string appPackage;
  std::string title;
  std::string appDescription;
  std::string icon;
  std::string cover;
};

struct MoreGamesList {
  std::vector<MoreGamesEntry> apps;
};

// Reads {"apps":[{"pkm":..,"title":..,"des":..,"icon":..,"cover":..}]}. Missing or non-text keys
// stay empty; text that is not such an object gives an empty list.
MoreGamesList ParseMoreGamesList(const std::string& json);

}  // namespace game
