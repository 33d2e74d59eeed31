/*
 * Checks that RemoteConfigControl falls back to built-in defaults until a value is cached in the
 * preferences.
 */
#include <gtest/gtest.h>

#include "engine/services/memory_pref_store.h"
#include "game/ads/remote_config_control.h"

namespace game {
namespace {

TEST(RemoteConfig, DefaultsUntilACachedValueStands) {
  rd::MemoryPrefStore prefs;
  const std::pair<const char*, int> defaults[] = {{"force_ads", 1}, {"joystick", 1}, {"ads_countdown", 300},
                                                  {"ads_time", 5},   {"menu_test", 0}, {"start_ads", 0}};
  for (auto [name, value] : defaults) EXPECT_EQ(RemoteConfigControl::Get(prefs, name), value) << name;
  EXPECT_TRUE(RemoteConfigControl::Set(prefs, "joystick", 0));
  // The fallback of -1 tells a stored 0 from a missing key.
  EXPECT_EQ(prefs.GetInt("remove_joystick", -1), 0) << "cached under its own preference key";
  EXPECT_EQ(RemoteConfigControl::Get(prefs, "joystick"), 0);
  EXPECT_FALSE(RemoteConfigControl::Set(prefs, "unknown", 1));
  // An unknown name gives nullopt, which a caller can tell from a real setting of 0 such as
  // menu_test.
  EXPECT_EQ(RemoteConfigControl::Get(prefs, "unknown"), std::nullopt);
}

}  // namespace
}  // namespace game
