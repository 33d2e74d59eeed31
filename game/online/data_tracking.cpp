/*
 * Keeps play counts and turns them into JSON text and back. Reading fills a fresh record and gives
 * it out only when every known key holds the right kind of value, so a caller never gets a
 * half-read one.
 */
#include "game/online/data_tracking.h"

#include <nlohmann/json.hpp>

namespace game {

void DataTracking::CountPlay(const std::vector<std::string>& characterIds, const std::string& idCharacter,
                             int idWeapon) {
  // The search does not stop at a match, so a repeated id counts for its last place: "a" in {a, b,
  // a} gives slot 2.
  size_t slot = 0;
  for (size_t i = 0; i < characterIds.size(); ++i)
    if (characterIds[i] == idCharacter) slot = i;
  if (slot < characters.size()) ++characters[slot];
  if (idWeapon >= 0 && static_cast<size_t>(idWeapon) < weapon.size()) ++weapon[idWeapon];
}

void DataTracking::GrowTo(size_t characterCount, size_t weaponCount) {
  if (characters.size() < characterCount) characters.resize(characterCount, 0);
  if (weapon.size() < weaponCount) weapon.resize(weaponCount, 0);
}

std::string DataTrackingToJson(const DataTracking& record) {
  nlohmann::ordered_json j;
  j["maxRound"] = record.maxRound;
  j["totalSurvival"] = record.totalSurvival;
  j["total"] = record.total;
  j["totalWin"] = record.totalWin;
  j["characters"] = record.characters;
  j["weapon"] = record.weapon;
  return j.dump();
}

namespace {

bool ReadInt(const nlohmann::json& j, const char* key, int& out) {
  auto it = j.find(key);
  // A missing key is a success and leaves the default; only a value of the wrong kind fails.
  if (it == j.end()) return true;
  if (!it->is_number_integer()) return false;
  out = it->get<int>();
  return true;
}

bool ReadInts(const nlohmann::json& j, const char* key, std::vector<int>& out) {
  auto it = j.find(key);
  if (it == j.end()) return true;
  if (!it->is_array()) return false;
  for (const auto& v : *it) {
    if (!v.is_number_integer()) return false;
    // Values are appended, so the list passed in must start empty.
    out.push_back(v.get<int>());
  }
  return true;
}

}  // namespace

std::optional<DataTracking> DataTrackingFromJson(const std::string& text) {
  // With exceptions off, malformed text gives a discarded value, which is not an object and so
  // fails the next test.
  nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
  if (!j.is_object()) return std::nullopt;
  DataTracking r;
  bool ok = ReadInt(j, "maxRound", r.maxRound) && ReadInt(j, "totalSurvival", r.totalSurvival) &&
            ReadInt(j, "total", r.total) && ReadInt(j, "totalWin", r.totalWin) &&
            ReadInts(j, "characters", r.characters) && ReadInts(j, "weapon", r.weapon);
  if (!ok) return std::nullopt;
  return r;
}

int GetIndexMaxOfList(const std::vector<int>& counts) {
  int best = 0;
  for (size_t i = 1; i < counts.size(); ++i)
    if (counts[i] >= counts[best]) best = static_cast<int>(i);
  return best;
}

}  // namespace game
