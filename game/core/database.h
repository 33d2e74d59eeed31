#pragma once
// The player profile: currencies, the owned characters, weapons and wings, the selections of both
// players, a few progress flags and play-time counters. Stored whole as one JSON text
// (database_json.h); the fields are declared in the stored key order.
#include <string>
#include <vector>

#include "game/core/character_db.h"
#include "game/core/character_map.h"
#include "game/core/dictionary_custom.h"

namespace game {

// a + b held within the 32-bit range: counters stop at the limit instead of wrapping.
int SaturatingAdd(int a, long long b);
// A coin or gem balance after a change: never below 0, never past the 32-bit limit.
int CurrencyAfter(int balance, long long change);

struct Database {
  // Move-only: a copy would share its character items with the original.
  Database() = default;
  Database(Database&&) = default;
  Database& operator=(Database&&) = default;
  Database(const Database&) = delete;
  Database& operator=(const Database&) = delete;

  int _coin = 0;
  int _gem = 0;
  std::string idCharacter;
  std::string idCharacter2;
  int idWeapon = 0;           // position in `weapons`
  int idWeaponGameplay = 0;   // weapon number for the match: idWeapon + 1, or 0 for random
  int idWeapon2 = 0;
  int idWeaponGameplay2 = 0;
  bool isFirstTut = false;    // the first-run tutorial and first gift are behind the player
  bool isFirstLogin7Day = false;
  int countPlayNoAds = 0;
  int countShowRate = 0;
  int countShowRateDay2 = 0;
  int countShowRateDay3 = 0;
  int idWing1 = 0;            // 0: no wing; k: wings[k - 1]
  int idWing2 = 0;
  bool isLikePageFB = false;
  int progressStory = 0;
  int control = 0;            // ControlVersion as stored
  std::vector<CharacterDB> weapons;
  CharacterMap characters;                    // the live map; not stored itself
  std::vector<DictionaryCustom> tempDictionary;  // the stored form of `characters`
  std::vector<CharacterDB> wings;
  int _levelStory = 0;
  std::string _socialID;
  int _totalCoin = 0;
  int _spendCoin = 0;
  int _timePlay = 0;          // whole seconds in the foreground
  int _timePlayLevel = 0;     // whole seconds in fights
  int _adsCount = 0;

  // Properties: setters report the value as a user property (user_property_reporter.h).
  int Coin() const { return _coin; }
  // Reports, then books the difference as gained or spent, then stores.
  void SetCoin(int value);
  // Changes the coins by `change` through SetCoin, held within 0 and the 32-bit limit: a balance at
  // the limit stays there after a win instead of wrapping negative.
  void AddCoin(long long change) { SetCoin(CurrencyAfter(_coin, change)); }
  int Gem() const { return _gem; }
  void SetGem(int value);
  void AddGem(long long change) { SetGem(CurrencyAfter(_gem, change)); }
  int TotalCoin() const { return _totalCoin; }
  void SetTotalCoin(int value);
  int SpendCoin() const { return _spendCoin; }
  void SetSpendCoin(int value);
  const std::string& SocialID() const { return _socialID; }
  void SetSocialID(const std::string& value);
  int TimePlay() const { return _timePlay; }
  void SetTimePlay(int value);
  int TimePlayLevel() const { return _timePlayLevel; }
  void SetTimePlayLevel(int value);
  int LevelStory() const { return _levelStory; }
  void SetLevelStory(int value) { _levelStory = value; }
  int AdsCount() const { return _adsCount; }
  void SetAdsCount(int value) { _adsCount = value; }

  // Makes `characters` the map of the stored pairs, in list order; a repeated id keeps its first
  // pair (the later ones are dropped from the list too).
  void RebuildCharactersFromPairs();
  // Makes `tempDictionary` the pairs of `characters`, sharing its items.
  void RebuildPairsFromCharacters();
};

}  // namespace game
