#pragma once
// The remotely tunable settings with their defaults, cached in the preference store. Nothing is
// fetched from anywhere: a value stands at its cached copy, else its default.
#include <optional>
#include <string>
#include <vector>

namespace rd {
class PrefStore;
}

namespace game {

class RemoteConfigControl {
 public:
  struct Entry {
    const char* name;      // the remote name
    const char* cacheKey;  // the preference key of the cached copy
    int defaultValue;
  };
  static const std::vector<Entry>& Entries();

  // The value of a remote setting: the cached copy, else its default; none for an unknown name.
  static std::optional<int> Get(const rd::PrefStore& prefs, const std::string& name);
  // Caches a value as a remote answer would; false for an unknown name.
  static bool Set(rd::PrefStore& prefs, const std::string& name, int value);
};

}  // namespace game
