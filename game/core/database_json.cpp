/*
 * Converts the profile to JSON text and back, one field at a time. Writing uses ordered_json,
 * which keeps keys in the order they are assigned; reading uses the plain json type, since lookup
 * is by key. Small readers absorb missing or mistyped values, so only text that is not a JSON
 * object makes the whole read fail. A new stored field needs a line in both directions under the
 * same key.
 */
#include "game/core/database_json.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

namespace game {

namespace {

using Out = nlohmann::ordered_json;
using In = nlohmann::json;

Out ItemToJson(const CharacterDB& item) {
  Out o = Out::object();
  o["id"] = item.id;
  o["countVideo"] = item.countVideo;
  o["isUnlock"] = item.isUnlock;
  return o;
}

Out ItemsToJson(const std::vector<CharacterDB>& items) {
  Out a = Out::array();
  for (const auto& item : items) a.push_back(ItemToJson(item));
  return a;
}

Out PairsToJson(const std::vector<DictionaryCustom>& pairs) {
  Out a = Out::array();
  for (const auto& pair : pairs) {
    Out o = Out::object();
    o["key"] = pair.key;
    o["value"] = ItemToJson(pair.value ? *pair.value : CharacterDB(pair.key, false));
    a.push_back(std::move(o));
  }
  return a;
}

// The pointer refers into the given object, so it is valid only while that object lives unchanged.
const In* Field(const In& object, const char* key) {
  auto it = object.find(key);
  return it == object.end() ? nullptr : &*it;
}

// Handles unsigned, signed and floating values separately, because each needs its own check before
// it fits an int. Anything that is not a number gives 0.
int ReadInt(const In& object, const char* key) {
  const In* v = Field(object, key);
  if (!v || !v->is_number()) return 0;
  if (v->is_number_integer()) {
    // The parser keeps non-negative integers as unsigned. Reading them as such stops a huge one
    // from turning negative: 3000000000 becomes 2147483647.
    if (v->is_number_unsigned())
      return static_cast<int>(std::min<uint64_t>(v->get<uint64_t>(), std::numeric_limits<int>::max()));
    auto n = v->get<int64_t>();
    return static_cast<int>(std::clamp<int64_t>(n, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
  }
  // Drops the fraction toward zero, so 2.9 gives 2 and -2.9 gives -2.
  double d = std::trunc(v->get<double>());
  // Clamping does not remove a NaN, and converting one to int is undefined, so it becomes 0 first.
  if (std::isnan(d)) return 0;
  return static_cast<int>(std::clamp<double>(d, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// Only a JSON true counts; the number 1 or the text "true" reads as false.
bool ReadBool(const In& object, const char* key) {
  const In* v = Field(object, key);
  return v && v->is_boolean() && v->get<bool>();
}

std::string ReadString(const In& object, const char* key) {
  const In* v = Field(object, key);
  return v && v->is_string() ? v->get<std::string>() : std::string();
}

CharacterDB ReadItem(const In& v) {
  CharacterDB item;
  if (!v.is_object()) return item;
  item.id = ReadString(v, "id");
  item.countVideo = ReadInt(v, "countVideo");
  item.isUnlock = ReadBool(v, "isUnlock");
  return item;
}

std::vector<CharacterDB> ReadItems(const In& object, const char* key) {
  std::vector<CharacterDB> items;
  const In* v = Field(object, key);
  if (!v || !v->is_array()) return items;
  // A malformed element still yields a default item instead of being skipped. Weapons and wings
  // are known by position, so dropping one would shift all those after it.
  for (const auto& e : *v) items.push_back(ReadItem(e));
  return items;
}

std::vector<DictionaryCustom> ReadPairs(const In& object, const char* key) {
  std::vector<DictionaryCustom> pairs;
  const In* v = Field(object, key);
  if (!v || !v->is_array()) return pairs;
  for (const auto& e : *v) {
    // Pairs are found by key, not position, so a malformed one can be left out.
    if (!e.is_object()) continue;
    std::string id = ReadString(e, "key");
    const In* value = Field(e, "value");
    // Without an object as value, the pair's key becomes the id of a locked item. An object keeps
    // whatever id it holds, even an empty one.
    auto item = std::make_shared<CharacterDB>(value && value->is_object() ? ReadItem(*value) : CharacterDB(id, false));
    pairs.push_back({std::move(id), std::move(item)});
  }
  return pairs;
}

}  // namespace

// Writes the characters from tempDictionary, not from the live map, so the pairs must be up to
// date beforehand.
std::string DatabaseToJson(const Database& db) {
  Out o = Out::object();
  o["_coin"] = db._coin;
  o["_gem"] = db._gem;
  o["idCharacter"] = db.idCharacter;
  o["idCharacter2"] = db.idCharacter2;
  o["idWeapon"] = db.idWeapon;
  o["idWeaponGameplay"] = db.idWeaponGameplay;
  o["idWeapon2"] = db.idWeapon2;
  o["idWeaponGameplay2"] = db.idWeaponGameplay2;
  o["isFirstTut"] = db.isFirstTut;
  o["isFirstLogin7Day"] = db.isFirstLogin7Day;
  o["countPlayNoAds"] = db.countPlayNoAds;
  o["countShowRate"] = db.countShowRate;
  o["countShowRateDay2"] = db.countShowRateDay2;
  o["countShowRateDay3"] = db.countShowRateDay3;
  o["idWing1"] = db.idWing1;
  o["idWing2"] = db.idWing2;
  o["isLikePageFB"] = db.isLikePageFB;
  o["progressStory"] = db.progressStory;
  o["control"] = db.control;
  o["weapons"] = ItemsToJson(db.weapons);
  o["tempDictionary"] = PairsToJson(db.tempDictionary);
  o["wings"] = ItemsToJson(db.wings);
  // The key ends in a double y here and in the reader. Both must match, or the saved story level
  // reads back as 0.
  o["_levelStoryy"] = db._levelStory;
  o["_socialID"] = db._socialID;
  o["_totalCoin"] = db._totalCoin;
  o["_spendCoin"] = db._spendCoin;
  o["_timePlay"] = db._timePlay;
  o["_timePlayLevel"] = db._timePlayLevel;
  o["_adsCount"] = db._adsCount;
  // A string that is not valid UTF-8 must not stop the save: it is written with replacements.
  return o.dump(-1, ' ', false, Out::error_handler_t::replace);
}

std::optional<Database> DatabaseFromJson(const std::string& text) {
  // The false argument turns off exceptions: broken or empty text gives a discarded value, which
  // fails the object test below.
  In o = In::parse(text, nullptr, false);
  if (!o.is_object()) return std::nullopt;
  Database db;
  db._coin = ReadInt(o, "_coin");
  db._gem = ReadInt(o, "_gem");
  db.idCharacter = ReadString(o, "idCharacter");
  db.idCharacter2 = ReadString(o, "idCharacter2");
  db.idWeapon = ReadInt(o, "idWeapon");
  db.idWeaponGameplay = ReadInt(o, "idWeaponGameplay");
  db.idWeapon2 = ReadInt(o, "idWeapon2");
  db.idWeaponGameplay2 = ReadInt(o, "idWeaponGameplay2");
  db.isFirstTut = ReadBool(o, "isFirstTut");
  db.isFirstLogin7Day = ReadBool(o, "isFirstLogin7Day");
  db.countPlayNoAds = ReadInt(o, "countPlayNoAds");
  db.countShowRate = ReadInt(o, "countShowRate");
  db.countShowRateDay2 = ReadInt(o, "countShowRateDay2");
  db.countShowRateDay3 = ReadInt(o, "countShowRateDay3");
  db.idWing1 = ReadInt(o, "idWing1");
  db.idWing2 = ReadInt(o, "idWing2");
  db.isLikePageFB = ReadBool(o, "isLikePageFB");
  db.progressStory = ReadInt(o, "progressStory");
  db.control = ReadInt(o, "control");
  db.weapons = ReadItems(o, "weapons");
  db.tempDictionary = ReadPairs(o, "tempDictionary");
  db.wings = ReadItems(o, "wings");
  db._levelStory = ReadInt(o, "_levelStoryy");
  db._socialID = ReadString(o, "_socialID");
  db._totalCoin = ReadInt(o, "_totalCoin");
  db._spendCoin = ReadInt(o, "_spendCoin");
  db._timePlay = ReadInt(o, "_timePlay");
  db._timePlayLevel = ReadInt(o, "_timePlayLevel");
  db._adsCount = ReadInt(o, "_adsCount");
  // Needs the pairs already read. It fills the live map, which has no key of its own, and drops
  // pairs whose id is repeated.
  db.RebuildCharactersFromPairs();
  return db;
}

}  // namespace game
