#pragma once
// The scene behaviour that loads the one string table of the program when it is created: the base
// table, then the chosen language over it, each with the composites. The language is, in order:
// the one set with SetLanguageOverride (the --lang option), debugIsoCode in a debug build, the
// desktop's language.
//
// The static lookups serve the whole game. Asked before any ResourceManager exists, they load the
// table from the world's resources first, so a text never depends on which scene came first.
#include <concepts>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "game/strings_sound/string_resource_manager.h"

namespace rd {
class FieldReader;
}

namespace game {

class ResourceManager : public rd::Behaviour {
 public:
  static void Fields(ResourceManager& r, rd::FieldReader& f);

  std::string debugIsoCode;

  void Awake() override;

  static std::unique_ptr<StringResourceManager> stringResources;

  // A language code ("fr", "zh-rTW") or a locale ("pt_BR.UTF-8"); "" goes back to the desktop's.
  static void SetLanguageOverride(const std::string& codeOrLocale);
  // The code the next load uses.
  static std::string ChosenIsoCode(const std::string& debugIsoCode = "");
  // Replaces the table with a freshly loaded one in the chosen language.
  static void Reload(const std::string& debugIsoCode = "");

  static const std::vector<std::string>* GetStringKeys();
  static bool ContainsString(const std::string& key);
  static std::string GetString(const std::string& key);
  static std::string GetString(const std::string& key, const std::vector<FormatArg>& args);
  template <class A, class... More>
    requires std::constructible_from<FormatArg, A>
  static std::string GetString(const std::string& key, A&& arg0, More&&... more) {
    return Table().GetString(key, std::forward<A>(arg0), std::forward<More>(more)...);
  }

 private:
  static StringResourceManager& Table();
};

}  // namespace game
