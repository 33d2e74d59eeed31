#include "game/duel/european_language.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>

namespace game {

bool IsEuropeanLanguage(std::string_view language) {
  // French, Italian, Greek, Dutch, Danish, Finnish, Bulgarian, Catalan, Estonian, German,
  // Hungarian, Latvian, Lithuanian, Polish, Portuguese, Romanian, Slovak, Slovenian, Spanish,
  // Swedish, Serbo-Croatian (and its successor codes) and Czech.
  static constexpr std::array<std::string_view, 25> kCodes{
      "fr", "it", "el", "nl", "da", "fi", "bg", "ca", "et", "de", "hu", "lv", "lt",
      "pl", "pt", "ro", "sk", "sl", "es", "sv", "sh", "hr", "sr", "bs", "cs"};
  std::string code;
  for (char c : language) {
    if (!std::isalpha(static_cast<unsigned char>(c))) break;
    code += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  return std::find(kCodes.begin(), kCodes.end(), code) != kCodes.end();
}

}  // namespace game
