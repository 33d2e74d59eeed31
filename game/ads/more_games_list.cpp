/*
 * Parses the list leniently, so bad input costs entries or fields but raises no error.
 */
#include "game/ads/more_games_list.h"

#include <nlohmann/json.hpp>

namespace game {

namespace {
std::string Text(const nlohmann::json& o, const char* key) {
  auto it = o.find(key);
  return it != o.end() && it->is_string() ? it->get<std::string>() : std::string();
}
}  // namespace

MoreGamesList ParseMoreGamesList(const std::string& json) {
  MoreGamesList list;
  // With exceptions off, malformed text yields a discarded value, which fails the object test
  // below.
  nlohmann::json j = nlohmann::json::parse(json, nullptr, false);
  if (!j.is_object()) return list;
  auto apps = j.find("apps");
  if (apps == j.end() || !apps->is_array()) return list;
  for (const auto& a : *apps) {
    // Non-objects are skipped, but an empty object still adds a blank entry.
    if (!a.is_object()) continue;
    list.apps.push_back({Text(a, "pkm"), Text(a, "title"), Text(a, "des"), Text(a, "icon"), Text(a, "cover")});
  }
  return list;
}

}  // namespace game
