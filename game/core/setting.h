#pragma once
// The designer's catalogue and the defaults of a new profile (assets/catalogue/catalogue.json).
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "game/core/item_prices.h"

namespace game {

class WeaponCatalogue;

// The fight knows exactly this many wings (1 to 4); weapons are as many as their catalogue lists.
inline constexpr int kWingCount = 4;

struct Setting {
  std::string idCharacterDefault;
  int idWeaponDefault = 0;
  int idWeaponGameplayDefault = 0;
  int coinDefault = 0;
  int gemDefault = 0;
  int totalWeapon = 0;  // the weapon catalogue's rows
  int totalFirstUnlockWeapon = 0;
  int totalEnemyStory = 0;
  int totalWorldMapStory = 0;
  std::vector<std::string> listIdCharacter;
  std::vector<std::string> listIdWeapon;  // the weapon catalogue's names, by weapon index
  std::vector<std::string> listIdWing;
  std::map<std::string, ItemPrices> characterPrices;  // by character id
  std::vector<ItemPrices> wingPrices;                 // entry n - 1 for wing n
  std::vector<ItemPrices> weaponPrices;               // the weapon catalogue's, by weapon index
};

// Reads and checks a catalogue text; the weapon list and count come from weapons. On failure
// returns null and sets `error` to every problem found, one per line.
std::optional<Setting> ParseSetting(const std::string& text, const WeaponCatalogue& weapons, std::string* error);
// The problems of a catalogue, one per line; empty when it is sound.
std::string ValidateSetting(const Setting& setting);

}  // namespace game
