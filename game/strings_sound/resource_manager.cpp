/*
 * Chooses a language and builds the program-wide string table that the static lookups read. Awake
 * and Reload replace the table, and a lookup made before either of them loads it through Table().
 * The override only takes effect at the next load: setting it leaves a table already built as it
 * is.
 */
#include "game/strings_sound/resource_manager.h"

#include "engine/core/field_reader.h"
#include "engine/services/services.h"

namespace game {

namespace {

std::string gOverride;

bool IsTableCode(const std::string& code) {
  for (int i = 0; i < kLanguageCount; ++i)
    if (GetISOCodeFromLanguage(SystemLanguage(i)) == code) return true;
  return false;
}

}  // namespace

std::unique_ptr<StringResourceManager> ResourceManager::stringResources;

void ResourceManager::Awake() { Reload(debugIsoCode); }

void ResourceManager::SetLanguageOverride(const std::string& codeOrLocale) {
  // A code of the table is kept exactly as given; anything else is read as a locale, so
  // "pt_BR.UTF-8" becomes "pt".
  gOverride = codeOrLocale.empty() || IsTableCode(codeOrLocale)
                  ? codeOrLocale
                  : GetISOCodeFromLanguage(LanguageFromLocale(codeOrLocale));
}

std::string ResourceManager::ChosenIsoCode(const std::string& debugIsoCode) {
  if (!gOverride.empty()) return gOverride;
#ifndef NDEBUG
  if (!debugIsoCode.empty()) return debugIsoCode;
#else
  (void)debugIsoCode;
#endif
  return StringResourceManager::GetISOCodeFromSystemLanguage();
}

void ResourceManager::Reload(const std::string& debugIsoCode) {
  // The table outlives scenes and even worlds (tests make many): it reads through whichever world
  // is current rather than keeping one world's resources.
  auto table = std::make_unique<StringResourceManager>(
      [](const std::string& path) { return rd::Services::Current().resources().ReadText(path); });
  // The base goes first so that keys the language lacks keep their base text. Composites are built
  // here too, in case the language has no table, and again after it so that they pick up the
  // translated parts.
  table->LoadStrings("", true);
  table->LoadStrings(ChosenIsoCode(debugIsoCode), true);
  // Ends the life of the previous table, and with it any pointer obtained from GetStringKeys. A
  // table is stored even if both loads failed, so Table() does not try again.
  stringResources = std::move(table);
}

StringResourceManager& ResourceManager::Table() {
  if (!stringResources) Reload();
  return *stringResources;
}

const std::vector<std::string>* ResourceManager::GetStringKeys() { return Table().GetStringKeys(); }

bool ResourceManager::ContainsString(const std::string& key) { return Table().ContainsString(key); }

std::string ResourceManager::GetString(const std::string& key) { return Table().GetString(key); }

std::string ResourceManager::GetString(const std::string& key, const std::vector<FormatArg>& args) {
  return Table().GetString(key, args);
}

void ResourceManager::Fields(ResourceManager& r, rd::FieldReader& f) {
  f.String("debugIsoCode", &r.debugIsoCode);
}

}  // namespace game
