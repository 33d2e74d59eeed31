/*
 * Turns the text of the designer's catalogue into a Setting, or into a list of what is wrong with
 * it. The readers fill one Setting and append to one error string, and a fault under one key does
 * not stop the next key from being read. The weapon names, prices and count are then copied from
 * the weapon catalogue. The cross-checks of ValidateSetting run only when reading left no error,
 * so they compare fields that were fully read. An empty error string is the sign of success
 * throughout.
 */
#include "game/core/setting.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <set>

#include "game/core/character_ids.h"
#include "game/core/weapon_catalogue.h"

namespace game {

namespace {

using Json = nlohmann::json;

void Problem(std::string& out, const std::string& line) { out += line + "\n"; }

// A missing key or a value such as 3.0 or "3" is reported and leaves out at its default; only a
// JSON integer is taken.
void ReadInt(const Json& j, const char* key, int& out, std::string& errors) {
  auto it = j.find(key);
  if (it == j.end() || !it->is_number_integer()) return Problem(errors, std::string("\"") + key + "\" must be a whole number");
  out = it->get<int>();
}

// Stops at the first bad entry. The names before it stay in out, which does no harm because the
// reported error keeps the Setting from being returned.
void ReadNames(const Json& j, const char* key, std::vector<std::string>& out, std::string& errors) {
  auto it = j.find(key);
  if (it == j.end() || !it->is_array()) return Problem(errors, std::string("\"") + key + "\" must be a list of names");
  for (const auto& name : *it) {
    if (!name.is_string() || name.get<std::string>().empty())
      return Problem(errors, std::string("\"") + key + "\" holds an entry that is not a name");
    out.push_back(name.get<std::string>());
  }
}

// {"coin": C, "gem": G, "video": V}, each optional (0, 0 and 1 videos when left out).
void ReadPrices(const Json& j, const std::string& where, ItemPrices& out, std::string& errors) {
  if (!j.is_object()) return Problem(errors, where + " must be an object of coin, gem and video prices");
  for (auto& [key, value] : j.items()) {
    // The key picks the field to write, and null marks a key that is none of the three, so a
    // misspelt "coins" is reported instead of leaving the item at price 0.
    int* field = key == "coin" ? &out.coin : key == "gem" ? &out.gem : key == "video" ? &out.video : nullptr;
    if (!field) return Problem(errors, where + " has an unknown price \"" + key + "\"");
    // {"coin": 0} passes, while {"video": 0} is refused.
    int least = field == &out.video ? 1 : 0;  // a video unlock takes at least one video
    if (!value.is_number_integer() || value.get<int>() < least)
      return Problem(errors, where + " \"" + key + "\" must be a whole number of at least " + std::to_string(least));
    *field = value.get<int>();
  }
}

void ReadCharacterPrices(const Json& j, Setting& s, std::string& errors) {
  auto it = j.find("characterPrices");
  if (it == j.end() || !it->is_object()) return Problem(errors, "\"characterPrices\" must map character ids to prices");
  // Indexing the map creates the entry before its prices are read, so an empty object {} still
  // counts as having prices and gets the defaults.
  for (auto& [id, prices] : it->items())
    ReadPrices(prices, "\"characterPrices\"/\"" + id + "\"", s.characterPrices[id], errors);
}

void ReadWingPrices(const Json& j, Setting& s, std::string& errors) {
  auto it = j.find("wingPrices");
  if (it == j.end() || !it->is_array()) return Problem(errors, "\"wingPrices\" must be a list of prices, one per wing");
  // One entry is added per list element, even a faulty one, so element i stays the price of wing i
  // + 1.
  for (size_t i = 0; i < it->size(); ++i)
    ReadPrices((*it)[i], "\"wingPrices\"[" + std::to_string(i) + "]", s.wingPrices.emplace_back(), errors);
}

// Gathers the roster into a set, which finds the duplicates and then serves the membership tests
// below.
void CheckCharacters(const Setting& s, std::string& errors) {
  std::set<std::string> seen;
  for (const auto& id : s.listIdCharacter)
    if (!seen.insert(id).second) Problem(errors, "character \"" + id + "\" is listed twice");
  // The roster may hold more ids than the named ones, but it cannot lack any of them.
  for (const char* id : kNamedCharacterIds)
    if (!seen.count(id)) Problem(errors, std::string("character \"") + id + "\" is missing");
  if (!seen.count(s.idCharacterDefault))
    Problem(errors, "default character \"" + s.idCharacterDefault + "\" is not in the roster");
  // This loop and the next compare both ways, so a sound Setting has prices for exactly the ids in
  // its roster.
  for (const auto& id : s.listIdCharacter)
    if (!s.characterPrices.count(id)) Problem(errors, "character \"" + id + "\" has no prices");
  for (const auto& [id, prices] : s.characterPrices)
    if (!seen.count(id)) Problem(errors, "prices for \"" + id + "\", who is not in the roster");
}

void CheckWeapons(const Setting& s, std::string& errors) {
  // ParseSetting takes both numbers from the same catalogue, so a mismatch can only come from a
  // Setting filled in some other way.
  if (s.totalWeapon != static_cast<int>(s.listIdWeapon.size()))
    Problem(errors, "totalWeapon " + std::to_string(s.totalWeapon) + " differs from the weapon list");
  if (s.totalFirstUnlockWeapon < 0 || s.totalFirstUnlockWeapon > s.totalWeapon)
    Problem(errors, "totalFirstUnlockWeapon must lie between 0 and totalWeapon");
  // The index counts from 0: with 3 weapons unlocked at the start, 0 to 2 pass and 3 fails. With
  // none unlocked, no default passes.
  if (s.idWeaponDefault < 0 || s.idWeaponDefault >= std::min(s.totalWeapon, s.totalFirstUnlockWeapon))
    Problem(errors, "the default weapon must be one of the weapons unlocked at the start");
  // The gameplay default is a weapon number, which counts from 1: list index 4 goes with number 5.
  if (s.idWeaponGameplayDefault != 0 && s.idWeaponGameplayDefault != s.idWeaponDefault + 1)
    Problem(errors, "idWeaponGameplayDefault must be idWeaponDefault + 1, or 0 for a random weapon");
}

void CheckRest(const Setting& s, std::string& errors) {
  int wings = static_cast<int>(s.listIdWing.size());
  if (wings != kWingCount) Problem(errors, "the wing list holds " + std::to_string(wings) + " names, the game has " + std::to_string(kWingCount));
  // Compared with the name list rather than kWingCount, so a wrong wing count and a wrong price
  // count are reported separately.
  if (s.wingPrices.size() != s.listIdWing.size())
    Problem(errors, "wingPrices holds " + std::to_string(s.wingPrices.size()) + " entries for " + std::to_string(wings) + " wings");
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

std::optional<Setting> ParseSetting(const std::string& text, const WeaponCatalogue& weapons, std::string* error) {
  // With exceptions turned off, broken text yields a discarded value, which is not an object and
  // so ends in the same error as a wrong top-level type.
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
    ReadInt(j, "totalFirstUnlockWeapon", s.totalFirstUnlockWeapon, errors);
    ReadInt(j, "totalEnemyStory", s.totalEnemyStory, errors);
    ReadInt(j, "totalWorldMapStory", s.totalWorldMapStory, errors);
    ReadNames(j, "listIdCharacter", s.listIdCharacter, errors);
    ReadNames(j, "listIdWing", s.listIdWing, errors);
    ReadCharacterPrices(j, s, errors);
    ReadWingPrices(j, s, errors);
    // Names and prices are both taken in row order, so one weapon index fits both lists.
    s.listIdWeapon = weapons.Names();
    for (const WeaponSlots& row : weapons.rows()) s.weaponPrices.push_back(row.prices);
    s.totalWeapon = weapons.count();
    if (errors.empty()) errors = ValidateSetting(s);
  }
  if (errors.empty()) return s;
  // The caller may pass null to ignore the reasons. On success the string is left untouched.
  if (error) *error = errors;
  return std::nullopt;
}

}  // namespace game
