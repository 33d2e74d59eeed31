/*
 * Builds a string-table key from an id or number and looks it up, falling back to the catalogue's
 * name. For weapons and wings the catalogue is consulted first, so it decides whether there is a
 * name at all.
 */
#include "game/core/display_names.h"

#include "game/strings_sound/resource_manager.h"

namespace game {

std::string NameAt(const std::vector<std::string>& names, int index) {
  // Rejects negatives before the cast to size_t, which would turn -1 into a huge index.
  if (index < 0 || index >= static_cast<int>(names.size())) return "";
  return names[static_cast<size_t>(index)];
}

std::string CharacterNameKey(const std::string& characterId) { return "name_" + characterId; }
std::string WeaponNameKey(int weaponNumber) { return "weapon_name_" + std::to_string(weaponNumber); }
std::string WingNameKey(int wingNumber) { return "wing_name_" + std::to_string(wingNumber); }

std::string LocalizedName(const std::string& key, const std::string& fallback) {
  return ResourceManager::ContainsString(key) ? ResourceManager::GetString(key) : fallback;
}

std::string CharacterDisplayName(const std::string& characterId, const std::string& fallback) {
  return LocalizedName(CharacterNameKey(characterId), fallback);
}

std::string WeaponDisplayName(const Setting& setting, int weaponIndex) {
  std::string name = NameAt(setting.listIdWeapon, weaponIndex);
  // Table numbers start at 1: index 0 looks up "weapon_name_1". An empty catalogue name is
  // returned without a lookup.
  return name.empty() ? name : LocalizedName(WeaponNameKey(weaponIndex + 1), name);
}

std::string WingDisplayName(const Setting& setting, int wingNumber) {
  // Wing number 1 is list entry 0. Number 0, meaning no wing, becomes -1 and so gives an empty
  // name.
  std::string name = NameAt(setting.listIdWing, wingNumber - 1);
  return name.empty() ? name : LocalizedName(WingNameKey(wingNumber), name);
}

}  // namespace game
