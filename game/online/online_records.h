#pragma once
// What the game web service answers: the quick-play opponent, one ranking entry, and a ranking
// with the asking player's own entry. Keys are matched by name; a missing key, or one holding
// the wrong kind of value, leaves the default; other keys are ignored.
#include <optional>
#include <string>
#include <vector>

namespace game {

struct OpponentUser {
  std::string name;
  std::string country;  // a country code
  std::string picture;  // the picture's address
  // The downloaded picture's name in the picture store ("" until it has come).
  std::string avatar;
};

struct FacebookUser {
  std::string userID, userName, email;
  int score = 0, maxRound = 0, totalSurvival = 0, onlineTotal = 0, onlineWinrate = 0;
  int topWeapon = 0;
  std::string topCharacter;
  int positionOnline = 0, positionSurvival = 0, position = 0;
  std::string avatarURL, countryCode;
  std::string avatar;  // downloaded picture's name in the picture store
};

struct DataRanking {
  FacebookUser user;
  std::vector<FacebookUser> survival, online;
};

// Null when the text is not a JSON object.
std::optional<OpponentUser> OpponentUserFromJson(const std::string& text);
// Null when the text is not a JSON object; each list keeps at most maxEntries entries, and
// entries that are not objects are skipped.
std::optional<DataRanking> DataRankingFromJson(const std::string& text, size_t maxEntries);

// The answer of "get_countrycode": two ASCII letters once blanks around them are trimmed, in
// upper case; null for anything else (an error page must not become a flag name).
std::optional<std::string> CountryCodeFromAnswer(const std::string& body);

}  // namespace game
