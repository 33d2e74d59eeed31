#pragma once
// The languages a device can report, in the platform's order, and the string-table code of each.
#include <string>
#include <string_view>

namespace game {

enum class SystemLanguage {
  Afrikaans, Arabic, Basque, Belarusian, Bulgarian, Catalan, Chinese, Czech, Danish, Dutch,
  English, Estonian, Faroese, Finnish, French, German, Greek, Hebrew, Hungarian, Icelandic,
  Indonesian, Italian, Japanese, Korean, Latvian, Lithuanian, Norwegian, Polish, Portuguese,
  Romanian, Russian, SerboCroatian, Slovak, Slovenian, Spanish, Swedish, Thai, Turkish,
  Ukrainian, Vietnamese, ChineseSimplified, ChineseTraditional, Unknown
};

constexpr int kLanguageCount = int(SystemLanguage::Unknown);

// The table code ("by", "iw", "zh-rTW", ...); "en" for Unknown or any value outside the table.
std::string GetISOCodeFromLanguage(SystemLanguage language);

// A desktop locale ("pt_BR.UTF-8", "he_IL", "zh_TW", "C") as the language the device would report.
SystemLanguage LanguageFromLocale(std::string_view locale);

// The language of the desktop session: LC_ALL, then LC_MESSAGES, then LANG.
SystemLanguage GetSystemLanguage();

}  // namespace game
