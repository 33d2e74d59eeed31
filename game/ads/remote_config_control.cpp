/*
 * Reads and writes named integer settings through one fixed table that pairs each name with a
 * preference key and a default. Get and Set both look the name up there first, so a name outside
 * the table never reaches the preference store.
 */
#include "game/ads/remote_config_control.h"

#include "engine/services/services.h"

namespace game {

const std::vector<RemoteConfigControl::Entry>& RemoteConfigControl::Entries() {
  // The name and the cache key can differ: "joystick" is cached under "remove_joystick". Changing
  // a key here leaves values already saved under the old one unread.
  static const std::vector<Entry> entries = {
      {"force_ads", "remote_force_ads", 1}, {"joystick", "remove_joystick", 1}, {"ads_countdown", "ads_countdown", 300},
      {"ads_time", "ads_time", 5},          {"menu_test", "menu_test", 0},      {"start_ads", "start_ads", 0},
  };
  return entries;
}

namespace {
const RemoteConfigControl::Entry* Find(const std::string& name) {
  for (const auto& e : RemoteConfigControl::Entries())
    if (name == e.name) return &e;
  return nullptr;
}
}  // namespace

std::optional<int> RemoteConfigControl::Get(const rd::PrefStore& prefs, const std::string& name) {
  const Entry* e = Find(name);
  if (!e) return std::nullopt;
  return prefs.GetInt(e->cacheKey, e->defaultValue);
}

bool RemoteConfigControl::Set(rd::PrefStore& prefs, const std::string& name, int value) {
  const Entry* e = Find(name);
  if (!e) return false;
  prefs.SetInt(e->cacheKey, value);
  return true;
}

}  // namespace game
