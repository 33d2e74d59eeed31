#pragma once
// One table of localised strings read from XML text resources: "Strings/strings" (the base),
// "Strings/strings-<code>" (a language laid over it) and "Strings/composites" (strings built from
// other strings with "{{name}}" references). Lookups convert Android placeholders ("%1$s") to
// format items ("{0}") and format any arguments into them; a missing name reads "[name]".
//
// Table files: any root element whose child elements each carry a "name" attribute and hold the
// value as text, with backslash escapes (see unescape.h). A child that is not such an element is
// skipped with a warning, as is a reference to a string that is not loaded.
#include <concepts>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "game/strings_sound/place_holders.h"
#include "game/strings_sound/system_language.h"

namespace game {

class StringResourceManager {
 public:
  // Reads a text resource by path ("Strings/strings-fr"); nullopt when there is none.
  using TextReader = std::function<std::optional<std::string>(const std::string& path)>;

  explicit StringResourceManager(TextReader read);

  // Loads the table of a language code ("" for the base), falling back by cutting the code at its
  // last "-" while no table exists ("zh-rTW" → "zh"; composites are then loaded in any case).
  // False, with nothing changed, when no table exists or the one found is not readable XML.
  bool LoadStrings(const std::string& langIsoCode = "", bool loadComposites = false);
  void LoadComposites();
  void ClearStrings();

  // The names of the last table loaded, in document order; null before a load and after a clear.
  const std::vector<std::string>* GetStringKeys() const;
  bool ContainsString(const std::string& key) const;

  std::string GetString(const std::string& key) const;
  std::string GetString(const std::string& key, const std::vector<FormatArg>& args) const;
  template <class A, class... More>
    requires std::constructible_from<FormatArg, A>
  std::string GetString(const std::string& key, A&& arg0, More&&... more) const {
    return GetString(key, std::vector<FormatArg>{FormatArg(std::forward<A>(arg0)), FormatArg(std::forward<More>(more))...});
  }

  // "" (the base) then each code of the language table, once, that has a table. Cached.
  const std::vector<std::string>& GetProvidedIsoCodes();

  static std::string ConvertPlaceHolders(const std::string& str) { return game::ConvertPlaceHolders(str); }
  static std::string GetISOCodeFromLanguage(SystemLanguage language) { return game::GetISOCodeFromLanguage(language); }
  static std::string GetISOCodeFromSystemLanguage() { return game::GetISOCodeFromLanguage(GetSystemLanguage()); }

  // What went wrong with the last table read ("" when it was fine).
  const std::string& lastError() const { return lastError_; }

 private:
  static std::string PathFor(const std::string& code);
  bool LoadTable(const std::string& path, const std::string& text);
  std::string ResolveReferences(const std::string& text, const std::string& where) const;

  TextReader read_;
  std::map<std::string, std::string> strings_;
  std::optional<std::vector<std::string>> stringKeys_;
  std::optional<std::vector<std::string>> providedIsoCodes_;
  std::string lastError_;
};

}  // namespace game
