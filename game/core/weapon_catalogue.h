#pragma once
// The weapons of the game by weapon number (assets/catalogue/weapons.json): the name players read
// when the string table has none, the names of each side's scene objects (one, or a pair for
// weapons held in two hands or made of two parts), the behaviour that drives them, the projectile
// pools each side owns, the prefab the fight builds them from, and the unlock prices. A new
// weapon is one prefab and one row here.
#include <limits>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/core/item_prices.h"

namespace rd {
class Resources;
}

namespace game {

inline constexpr const char* kWeaponCataloguePath = "catalogue/weapons.json";
// The upper bound of every designer field holding a weapon number: which numbers exist is the
// catalogue's to say, and a number it lacks arms nobody (Find gives null).
inline constexpr int kUnboundedWeaponNumber = std::numeric_limits<int>::max();

struct WeaponSlots {
  int number = 0;               // 1..; the profile's list index is number - 1
  std::string stem;             // the weapon's own name in the scene data
  std::string name;             // players read it through game/core/display_names.h
  std::string blueFirst, blueSecond;  // the second is empty for one-object weapons
  std::string redFirst, redSecond;
  std::string behaviour;
  std::string bluePool, redPool;      // empty when the weapon fires nothing pooled
  std::string prefab;           // file under assets/prefabs, empty while the weapon has no art
  ItemPrices prices;
};

class WeaponCatalogue {
 public:
  // Rows are numbered 1, 2, ... in order; a file with any error is refused whole, each error
  // naming the file and JSON pointer of the value.
  bool Load(const nlohmann::json& doc, std::vector<std::string>* errors);

  const std::vector<WeaponSlots>& rows() const { return rows_; }
  // Null for a number the catalogue lacks (0, the random pick, included).
  const WeaponSlots* Find(int number) const;
  int count() const { return static_cast<int>(rows_.size()); }
  std::vector<std::string> Names() const;

  // The game's catalogue: loaded by the game's start-up (LoadGlobal), or from the assets folder
  // the first time it is asked for when nothing loaded it (tools and test fixtures).
  static const WeaponCatalogue& Global();
  static bool LoadGlobal(const rd::Resources& resources, std::vector<std::string>* errors);

 private:
  std::vector<WeaponSlots> rows_;
};

}  // namespace game
