#include "game/menus/loading_tips.h"

#include <cstdio>

#include <nlohmann/json.hpp>

namespace game {

std::vector<std::string> ReadTipKeys(const std::optional<std::string>& fileText) {
  std::vector<std::string> keys;
  if (!fileText) return keys;
  auto json = nlohmann::json::parse(*fileText, nullptr, false);
  if (!json.is_object() || !json["tips"].is_array()) {
    std::fprintf(stderr, "loading tips: expected {\"tips\": [string keys]}\n");
    return keys;
  }
  for (const auto& key : json["tips"])
    if (key.is_string() && !key.get<std::string>().empty()) keys.push_back(key.get<std::string>());
  return keys;
}

}  // namespace game
