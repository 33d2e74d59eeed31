/*
 * Pulls the non-empty string keys out of JSON text, answering bad input with an empty list.
 */
#include "game/menus/loading_tips.h"

#include <nlohmann/json.hpp>

#include "engine/core/log.h"

namespace game {

std::vector<std::string> ReadTipKeys(const std::optional<std::string>& fileText) {
  std::vector<std::string> keys;
  if (!fileText) return keys;
  // With exceptions off, unparsable text yields a discarded value, which is_object() rejects; a
  // missing "tips" reads as null.
  auto json = nlohmann::json::parse(*fileText, nullptr, false);
  if (!json.is_object() || !json["tips"].is_array()) {
    rd::Log(rd::LogLevel::kWarning, "loading tips", "expected {\"tips\": [string keys]}");
    return keys;
  }
  for (const auto& key : json["tips"])
    if (key.is_string() && !key.get<std::string>().empty()) keys.push_back(key.get<std::string>());
  return keys;
}

}  // namespace game
