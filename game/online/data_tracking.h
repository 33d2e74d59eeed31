#pragma once
// The play statistics the online ranking is fed from: quick-play matches and survival runs
// finished, and how often each character and weapon took part. Stored as one JSON text.
#include <optional>
#include <string>
#include <vector>

namespace game {

struct DataTracking {
  int maxRound = 0;
  int totalSurvival = 0;
  int total = 0;
  int totalWin = 0;
  std::vector<int> characters;  // in the order of the character id list
  std::vector<int> weapon;      // in the order of the weapon name list

  // Counts one match or run for the character and the weapon list index. The character's slot is
  // that of its last entry in `characterIds` (slot 0 when it is not there); an index outside the
  // lists counts nothing for it.
  void CountPlay(const std::vector<std::string>& characterIds, const std::string& idCharacter, int idWeapon);
  // Adds zero counts until the lists are as long as the catalogue's; never shortens them.
  void GrowTo(size_t characterCount, size_t weaponCount);
};

// The stored form: {"maxRound":..,"totalSurvival":..,"total":..,"totalWin":..,"characters":[..],"weapon":[..]}.
std::string DataTrackingToJson(const DataTracking& record);
// Keys matched by name; missing keys keep their defaults, other keys are ignored. Null when the
// text is not a JSON object or a known key holds the wrong kind of value.
std::optional<DataTracking> DataTrackingFromJson(const std::string& text);

// The index of the largest count; a later count equal to the best so far wins, so ties go to the
// highest index. 0 for an empty list.
int GetIndexMaxOfList(const std::vector<int>& counts);

}  // namespace game
