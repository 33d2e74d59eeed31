#pragma once
// What players read for a character, a weapon or a wing. Each name is a string-table entry, so it
// follows the chosen language; the catalogue's own name stands in where a table has no entry (a
// tile a designer has just added, a test's small catalogue). The stored ids never change with it.
#include <string>
#include <vector>

#include "game/core/setting.h"

namespace game {

// Entry index of names, or "" outside the list.
std::string NameAt(const std::vector<std::string>& names, int index);

// String-table names: "name_" + character id, "weapon_name_" + weapon number (1..),
// "wing_name_" + wing number (1..4).
std::string CharacterNameKey(const std::string& characterId);
std::string WeaponNameKey(int weaponNumber);
std::string WingNameKey(int wingNumber);

// The table's text for key, or fallback when the table has no such entry.
std::string LocalizedName(const std::string& key, const std::string& fallback);

std::string CharacterDisplayName(const std::string& characterId, const std::string& fallback);
// By weapon list index (weapon number − 1); "" outside the catalogue.
std::string WeaponDisplayName(const Setting& setting, int weaponIndex);
// By wing number (1..); "" outside the catalogue.
std::string WingDisplayName(const Setting& setting, int wingNumber);

}  // namespace game
