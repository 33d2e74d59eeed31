/*
 * Keeps the profile's counters within range and its two views of the characters in step. Coin
 * changes pass through one setter that also maintains the gained and spent totals, and the
 * reporting setters send each new value as text. The pair list and the live map share their items,
 * and either can be rebuilt from the other.
 */
#include "game/core/database.h"

#include <algorithm>
#include <limits>

#include "game/core/user_property_reporter.h"

namespace game {

int SaturatingAdd(int a, long long b) {
  // Adding in 64 bits lets the limit be seen before narrowing: 2147483647 + 1 gives 2147483648,
  // which is held at 2147483647.
  long long sum = static_cast<long long>(a) + b;
  if (sum > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
  if (sum < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
  return static_cast<int>(sum);
}

// A balance of 50 with a change of -80 gives -30, which is raised to 0.
int CurrencyAfter(int balance, long long change) { return std::max(0, SaturatingAdd(balance, change)); }

void Database::SetCoin(int value) {
  UserPropertyReporter::Send("current_coin", std::to_string(value));
  // Must be taken before _coin is overwritten. Going from 100 to 70 gives -30, so 30 is added to
  // the spent total; an unchanged balance adds 0 there.
  long long change = static_cast<long long>(value) - _coin;
  if (change > 0)
    SetTotalCoin(SaturatingAdd(_totalCoin, change));
  else
    SetSpendCoin(SaturatingAdd(_spendCoin, -change));
  _coin = value;
}

void Database::SetGem(int value) {
  _gem = value;
  UserPropertyReporter::Send("current_gem", std::to_string(value));
}

void Database::SetTotalCoin(int value) {
  UserPropertyReporter::Send("total_coin", std::to_string(value));
  _totalCoin = value;
}

void Database::SetSpendCoin(int value) {
  UserPropertyReporter::Send("spend_coin", std::to_string(value));
  _spendCoin = value;
}

void Database::SetSocialID(const std::string& value) {
  _socialID = value;
  UserPropertyReporter::Send("social_id", value);
}

void Database::SetTimePlay(int value) {
  _timePlay = value;
  UserPropertyReporter::Send("time_play", std::to_string(value));
}

void Database::SetTimePlayLevel(int value) {
  _timePlayLevel = value;
  UserPropertyReporter::Send("time_play_level", std::to_string(value));
}

void Database::RebuildCharactersFromPairs() {
  characters.clear();
  std::vector<DictionaryCustom> kept;
  kept.reserve(tempDictionary.size());
  for (auto& pair : tempDictionary) {
    // Gives a pair without an item a locked one, so Add has a real item to store and can recognise
    // a repeated id.
    if (!pair.value) pair.value = std::make_shared<CharacterDB>(pair.key, false);
    // Add receives copies of the key and the shared pointer, so the pair is still whole when it is
    // moved to the kept list.
    if (characters.Add(pair.key, pair.value)) kept.push_back(std::move(pair));
  }
  tempDictionary = std::move(kept);
}

// Call this after adding to or clearing the map and before saving, because the stored text is
// written from the pairs.
void Database::RebuildPairsFromCharacters() {
  tempDictionary.clear();
  tempDictionary.reserve(characters.size());
  for (const auto& [key, item] : characters) tempDictionary.push_back({key, item});
}

}  // namespace game
