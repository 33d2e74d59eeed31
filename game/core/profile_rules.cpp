/*
 * Makes a profile fit the catalogue and readies it for storing. A new player gets NewProfile; a
 * loaded profile passes through GrowProfile, ClampSelections and ClampBalances, in that order.
 * Characters live both in a map and in a list of pairs, so each path has to bring one up to date
 * from the other.
 */
#include "game/core/profile_rules.h"

#include <algorithm>

#include "game/core/control_version.h"
#include "game/core/database_json.h"
#include "game/core/game_parameter.h"

namespace game {

Database NewProfile(const Setting& setting) {
  Database db;
  db.idCharacter = setting.idCharacterDefault;
  db.idWeapon = setting.idWeaponDefault;
  db.idWeaponGameplay = setting.idWeaponGameplayDefault;
  db._coin = setting.coinDefault;
  db._gem = setting.gemDefault;
  db._totalCoin = setting.coinDefault;
  db.control = static_cast<int>(ControlVersion::TwoHand);
  for (const auto& id : setting.listIdCharacter) db.characters.Add(id, std::make_shared<CharacterDB>(id, false));
  // With totalFirstUnlockWeapon at 2, positions 0 and 1 start unlocked.
  for (int i = 0; i < setting.totalWeapon; ++i) db.weapons.emplace_back(i < setting.totalFirstUnlockWeapon);
  for (size_t i = 0; i < setting.listIdWing.size(); ++i) db.wings.emplace_back(false);
  // Needs the entries added above; a default id missing from the catalogue unlocks nobody.
  if (CharacterDB* first = db.characters.Find(setting.idCharacterDefault)) first->isUnlock = true;
  db.RebuildPairsFromCharacters();
  return db;
}

void GrowProfile(Database& db, const Setting& setting) {
  db.RebuildCharactersFromPairs();
  for (const auto& id : setting.listIdCharacter) {
    auto item = std::make_shared<CharacterDB>(id, false);
    // Add refuses an id already present, so only missing characters reach the pairs.
    if (db.characters.Add(id, item)) db.tempDictionary.push_back({id, item});
  }
  while (db.weapons.size() < setting.listIdWeapon.size()) db.weapons.emplace_back(false);
  while (db.wings.size() < setting.listIdWing.size()) db.wings.emplace_back(false);
}

namespace {

int ClampIndex(int value, size_t count) {
  // An empty list is handled apart because std::clamp is undefined when the upper bound, here -1,
  // is below the lower.
  return count == 0 ? 0 : std::clamp(value, 0, static_cast<int>(count) - 1);
}

// A weapon number follows its position; 0 (random) stays.
int GameplayNumber(int number, int position) { return number == 0 ? 0 : position + 1; }

}  // namespace

void ClampSelections(Database& db, const Setting& setting) {
  db.idWeapon = ClampIndex(db.idWeapon, db.weapons.size());
  db.idWeapon2 = ClampIndex(db.idWeapon2, db.weapons.size());
  // Numbers are derived from the positions just clamped: with 30 weapons, a stored position of 40
  // becomes 29 and a non-zero number becomes 30.
  db.idWeaponGameplay = GameplayNumber(db.idWeaponGameplay, db.idWeapon);
  db.idWeaponGameplay2 = GameplayNumber(db.idWeaponGameplay2, db.idWeapon2);
  int wings = static_cast<int>(db.wings.size());
  // Wing numbers run up to the count itself, unlike weapon positions, because 0 is kept as a value
  // of its own.
  db.idWing1 = std::clamp(db.idWing1, 0, wings);
  db.idWing2 = std::clamp(db.idWing2, 0, wings);
  if (!db.characters.Contains(db.idCharacter)) db.idCharacter = setting.idCharacterDefault;
}

void ClampBalances(Database& db) {
  db._coin = std::max(db._coin, 0);
  db._gem = std::max(db._gem, 0);
}

std::string PrepareForSave(Database& db) {
  // A two-player match plays one-handed for its duration only; the player's own choice is kept,
  // so a crash mid-match never leaves the override as the stored setting.
  ControlVersion own = GameParameter::epControl2Player ? ControlVersion::TwoHand : GameParameter::controlVersion;
  db.control = static_cast<int>(own);
  // Must run before the text is made, or changes held in the map would miss the stored pairs.
  db.RebuildPairsFromCharacters();
  return DatabaseToJson(db);
}

}  // namespace game
