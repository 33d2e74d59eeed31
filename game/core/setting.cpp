#include "game/core/setting.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <set>

#include "game/core/character_ids.h"

namespace game {

namespace {

using Json = nlohmann::json;

void Problem(std::string& out, const std::string& line) { out += line + "\n"; }

void ReadInt(const Json& j, const char* key, int& out, std::string& errors) {
  auto it = j.find(key);
  if (it == j.end() || !it->is_number_integer()) return Problem(errors, std::string("\"") + key + "\" must be a whole number");
  out = it->get<int>();
}

void ReadNames(const Json& j, const char* key, std::vector<std::string>& out, std::string& errors) {
  auto it = j.find(key);
  if (it == j.end() || !it->is_array()) return Problem(errors, std::string("\"") + key + "\" must be a list of names");
  for (const auto& name : *it) {
    if (!name.is_string() || name.get<std::string>().empty())
      return Problem(errors, std::string("\"") + key + "\" holds an entry that is not a name");
    out.push_back(name.get<std::string>());
  }
}

void CheckCharacters(const Setting& s, std::string& errors) {
  std::set<std::string> seen;
  for (const auto& id : s.listIdCharacter)
    if (!seen.insert(id).second) Problem(errors, "character \"" + id + "\" is listed twice");
  for (const char* id : kNamedCharacterIds)
    if (!seen.count(id)) Problem(errors, std::string("character \"") + id + "\" is missing");
  if (!seen.count(s.idCharacterDefault))
    Problem(errors, "default character \"" + s.idCharacterDefault + "\" is not in the roster");
}

void CheckWeapons(const Setting& s, std::string& errors) {
  int listed = static_cast<int>(s.listIdWeapon.size());
  if (listed != kWeaponCount) Problem(errors, "the weapon list holds " + std::to_string(listed) + " names, the game has " + std::to_string(kWeaponCount));
  if (s.totalWeapon != listed) Problem(errors, "totalWeapon " + std::to_string(s.totalWeapon) + " differs from the weapon list");
  if (s.totalFirstUnlockWeapon < 0 || s.totalFirstUnlockWeapon > s.totalWeapon)
    Problem(errors, "totalFirstUnlockWeapon must lie between 0 and totalWeapon");
  if (s.idWeaponDefault < 0 || s.idWeaponDefault >= std::min(s.totalWeapon, s.totalFirstUnlockWeapon))
    Problem(errors, "the default weapon must be one of the weapons unlocked at the start");
  if (s.idWeaponGameplayDefault != 0 && s.idWeaponGameplayDefault != s.idWeaponDefault + 1)
    Problem(errors, "idWeaponGameplayDefault must be idWeaponDefault + 1, or 0 for a random weapon");
}

void CheckRest(const Setting& s, std::string& errors) {
  int wings = static_cast<int>(s.listIdWing.size());
  if (wings != kWingCount) Problem(errors, "the wing list holds " + std::to_string(wings) + " names, the game has " + std::to_string(kWingCount));
  if (s.coinDefault < 0 || s.gemDefault < 0) Problem(errors, "starting coins and gems cannot be negative");
  if (s.totalEnemyStory < 1 || s.totalWorldMapStory < 1)
    Problem(errors, "the story needs at least one world map and one opponent per map");
}

}  // namespace

std::string ValidateSetting(const Setting& setting) {
  std::string errors;
  CheckCharacters(setting, errors);
  CheckWeapons(setting, errors);
  CheckRest(setting, errors);
  return errors;
}

std::optional<Setting> ParseSetting(const std::string& text, std::string* error) {
  Json j = Json::parse(text, nullptr, false);
  std::string errors;
  Setting s;
  if (!j.is_object()) {
    errors = "the catalogue is not a JSON object\n";
  } else {
    auto it = j.find("idCharacterDefault");
    if (it == j.end() || !it->is_string()) Problem(errors, "\"idCharacterDefault\" must be a character id");
    else s.idCharacterDefault = it->get<std::string>();
    ReadInt(j, "idWeaponDefault", s.idWeaponDefault, errors);
    ReadInt(j, "idWeaponGameplayDefault", s.idWeaponGameplayDefault, errors);
    ReadInt(j, "coinDefault", s.coinDefault, errors);
    ReadInt(j, "gemDefault", s.gemDefault, errors);
    ReadInt(j, "totalWeapon", s.totalWeapon, errors);
    ReadInt(j, "totalFirstUnlockWeapon", s.totalFirstUnlockWeapon, errors);
    ReadInt(j, "totalEnemyStory", s.totalEnemyStory, errors);
    ReadInt(j, "totalWorldMapStory", s.totalWorldMapStory, errors);
    ReadNames(j, "listIdCharacter", s.listIdCharacter, errors);
    ReadNames(j, "listIdWeapon", s.listIdWeapon, errors);
    ReadNames(j, "listIdWing", s.listIdWing, errors);
    if (errors.empty()) errors = ValidateSetting(s);
  }
  if (errors.empty()) return s;
  if (error) *error = errors;
  return std::nullopt;
}

}  // namespace game
