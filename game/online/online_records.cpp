/*
 * Turns the web service's answers into plain records without throwing on bad input. Text is parsed
 * once into a JSON object, then the overloaded Read helpers copy each field by key and kind, and
 * ReadUsers does the same for the ranking lists. The country code is handled apart, since its
 * answer is bare text and not JSON.
 */
#include "game/online/online_records.h"

#include <cctype>

#include <nlohmann/json.hpp>

namespace game {

namespace {

using Json = nlohmann::json;

void Read(const Json& j, const char* key, std::string& out) {
  auto it = j.find(key);
  if (it != j.end() && it->is_string()) out = it->get<std::string>();
}

// Whole numbers only, within int: a float or an out-of-range value keeps the default.
void Read(const Json& j, const char* key, int& out) {
  auto it = j.find(key);
  if (it == j.end() || !it->is_number_integer()) return;
  // Unsigned values need their own branch: 18446744073709551615 read as int64_t would become -1
  // and pass the range check below.
  if (it->is_number_unsigned()) {
    auto v = it->get<uint64_t>();
    if (v <= static_cast<uint64_t>(INT32_MAX)) out = static_cast<int>(v);
    return;
  }
  auto v = it->get<int64_t>();
  if (v >= INT32_MIN && v <= INT32_MAX) out = static_cast<int>(v);
}

FacebookUser UserFromJson(const Json& j) {
  FacebookUser u;
  Read(j, "userID", u.userID);
  Read(j, "userName", u.userName);
  Read(j, "email", u.email);
  Read(j, "score", u.score);
  Read(j, "maxRound", u.maxRound);
  Read(j, "totalSurvival", u.totalSurvival);
  Read(j, "onlineTotal", u.onlineTotal);
  Read(j, "onlineWinrate", u.onlineWinrate);
  Read(j, "topWeapon", u.topWeapon);
  Read(j, "topCharacter", u.topCharacter);
  Read(j, "positionOnline", u.positionOnline);
  Read(j, "positionSurvival", u.positionSurvival);
  Read(j, "position", u.position);
  Read(j, "avatarURL", u.avatarURL);
  Read(j, "countryCode", u.countryCode);
  return u;
}

void ReadUsers(const Json& j, const char* key, size_t maxEntries, std::vector<FacebookUser>& out) {
  auto it = j.find(key);
  if (it == j.end() || !it->is_array()) return;
  for (const Json& entry : *it) {
    // The cap counts kept entries, so skipped ones use up no place: with a cap of 2, [7, {}, {},
    // {}] keeps the first two objects. A cap of 0 keeps none.
    if (out.size() >= maxEntries) break;
    if (entry.is_object()) out.push_back(UserFromJson(entry));
  }
}

std::optional<Json> ParseObject(const std::string& text) {
  // With exceptions off, malformed text gives a discarded value, which is not an object, so one
  // check covers both failures.
  Json j = Json::parse(text, nullptr, false);
  if (!j.is_object()) return std::nullopt;
  return j;
}

}  // namespace

std::optional<OpponentUser> OpponentUserFromJson(const std::string& text) {
  auto j = ParseObject(text);
  if (!j) return std::nullopt;
  OpponentUser o;
  Read(*j, "name", o.name);
  Read(*j, "country", o.country);
  Read(*j, "picture", o.picture);
  return o;
}

std::optional<DataRanking> DataRankingFromJson(const std::string& text, size_t maxEntries) {
  auto j = ParseObject(text);
  if (!j) return std::nullopt;
  DataRanking r;
  if (auto it = j->find("user"); it != j->end() && it->is_object()) r.user = UserFromJson(*it);
  ReadUsers(*j, "survival", maxEntries, r.survival);
  ReadUsers(*j, "online", maxEntries, r.online);
  return r;
}

std::optional<std::string> CountryCodeFromAnswer(const std::string& body) {
  size_t first = body.find_first_not_of(" \t\r\n");
  size_t last = body.find_last_not_of(" \t\r\n");
  // Two characters means the indexes differ by one: " vn\n" has first 1 and last 2. The npos test
  // comes first because blank text has no indexes to subtract.
  if (first == std::string::npos || last - first != 1) return std::nullopt;
  std::string code = body.substr(first, 2);
  for (char& c : code) {
    // isalpha and toupper are undefined for negative values, hence the cast; the 127 limit keeps
    // out letters that a locale might add.
    auto u = static_cast<unsigned char>(c);
    if (u > 127 || !std::isalpha(u)) return std::nullopt;
    c = static_cast<char>(std::toupper(u));
  }
  return code;
}

}  // namespace game
