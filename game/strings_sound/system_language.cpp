/*
 * Translates between the language enum, the codes of the string tables and the desktop's locale
 * names. GetSystemLanguage takes a locale from the environment and hands it to LanguageFromLocale,
 * which splits it, decides Chinese by region, then tries the aliases and last the code table.
 * GetISOCodeFromLanguage goes the other way by indexing that table.
 */
#include "game/strings_sound/system_language.h"

#include <array>
#include <cctype>
#include <cstdlib>

namespace game {

namespace {

// Indexed by the enum's value, so the order must follow SystemLanguage exactly; an entry out of
// place would shift the languages after it.
constexpr std::array<const char*, kLanguageCount> kCodes = {
    "af", "ar", "eu", "by", "bg", "ca", "zh", "cs", "da", "nl", "en", "et", "fo", "fi",
    "fr", "de", "el", "iw", "hu", "is", "in", "it", "ja", "ko", "lv", "lt", "no", "pl",
    "pt", "ro", "ru", "sh", "sk", "sl", "es", "sv", "th", "tr", "uk", "vi", "zh", "zh-rTW"};

// Current ISO 639-1 names the desktop uses where the table keeps older or wider ones.
struct Alias {
  const char* iso;
  SystemLanguage language;
};
constexpr Alias kAliases[] = {{"be", SystemLanguage::Belarusian},    {"he", SystemLanguage::Hebrew},
                              {"id", SystemLanguage::Indonesian},    {"nb", SystemLanguage::Norwegian},
                              {"nn", SystemLanguage::Norwegian},     {"sr", SystemLanguage::SerboCroatian},
                              {"hr", SystemLanguage::SerboCroatian}, {"bs", SystemLanguage::SerboCroatian}};

std::string Lower(std::string_view s) {
  std::string out(s);
  // The cast is needed because tolower is undefined for negative values, which a plain char can
  // hold for bytes above 127.
  for (char& c : out) c = char(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

SystemLanguage Chinese(const std::string& region) {
  // Expects the region in lower case; one not listed here, or none at all, means simplified.
  return region == "tw" || region == "hk" || region == "mo" || region == "hant" ? SystemLanguage::ChineseTraditional
                                                                                  : SystemLanguage::ChineseSimplified;
}

}  // namespace

std::string GetISOCodeFromLanguage(SystemLanguage language) {
  int i = int(language);
  return i >= 0 && i < kLanguageCount ? kCodes[i] : "en";
}

SystemLanguage LanguageFromLocale(std::string_view locale) {
  locale = locale.substr(0, locale.find_first_of(".@"));  // drop the encoding and modifier
  size_t cut = locale.find_first_of("_-");
  std::string language = Lower(locale.substr(0, cut));
  std::string region = cut == std::string_view::npos ? "" : Lower(locale.substr(cut + 1));
  // Only a three-letter region loses its "r": "rtw" becomes "tw", while "ru" and "ro" stay whole.
  if (!region.empty() && region[0] == 'r' && region.size() == 3) region = region.substr(1);  // "zh-rTW"
  if (language == "zh") return Chinese(region);
  for (auto& alias : kAliases)
    if (language == alias.iso) return alias.language;
  for (int i = 0; i < kLanguageCount; ++i)
    if (language == kCodes[i]) return SystemLanguage(i);
  return SystemLanguage::Unknown;
}

SystemLanguage GetSystemLanguage() {
  // An empty variable counts as unset. The first one with a value decides, even when its locale
  // turns out to be unknown.
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"})
    if (const char* value = std::getenv(variable); value && *value) return LanguageFromLocale(value);
  return SystemLanguage::Unknown;
}

}  // namespace game
