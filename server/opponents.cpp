/*
 * Turns one number into a made-up opponent, with no state and no database, so equal picks give
 * equal opponents.
 */
#include "server/opponents.h"

#include <iterator>

namespace ragserver {

namespace {

// Countries the game has a flag for.
constexpr const char* kCountries[] = {"AT", "BD", "BE", "BG", "BR", "CH", "CN", "CO", "DE", "DK", "EE",
                                      "FI", "FR", "GB", "HU", "ID", "IE", "IT", "JP", "LT", "NG", "NL",
                                      "NO", "PE", "PL", "RO", "RU", "SE", "TH", "UA", "US", "VN"};
constexpr const char* kFirst[] = {"Swift", "Iron", "Lucky", "Quiet", "Wild", "Brave", "Tiny", "Grim", "Sunny", "Rusty"};
constexpr const char* kSecond[] = {"Stick", "Pixel", "Noodle", "Comet", "Badger", "Gecko", "Sprout", "Falcon"};
constexpr int64_t kGeneratedAvatars = 1000000;  // above the numbers stored players get for years

}  // namespace

// Different divisors keep the parts from moving in step. Pick 1234 gives first 4, second 123 % 8 =
// 3 and country 12 % 32 = 12: "WildComet" from FR with avatar 1000234.
Opponent GeneratedOpponent(uint64_t pick) {
  size_t first = pick % std::size(kFirst);
  size_t second = (pick / std::size(kFirst)) % std::size(kSecond);
  size_t country = (pick / 97) % std::size(kCountries);
  return {std::string(kFirst[first]) + kSecond[second], kCountries[country],
          kGeneratedAvatars + static_cast<int64_t>(pick % 1000)};
}

}  // namespace ragserver
