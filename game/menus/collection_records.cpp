/*
 * Looks up entries in the loaded profile and returns pointers into it, so a change made through
 * one changes the profile itself.
 */
#include "game/menus/collection_records.h"

#include "game/core/manager.h"

namespace game {

CharacterDB* CharacterRecord(std::string_view id) {
  return Manager::database ? Manager::database->characters.Find(id) : nullptr;
}

CharacterDB* WeaponRecord(int index) {
  if (!Manager::database || index < 0 || index >= static_cast<int>(Manager::database->weapons.size())) return nullptr;
  return &Manager::database->weapons[static_cast<size_t>(index)];
}

CharacterDB* WingRecord(int wingNumber) {
  // With 3 wings, numbers 1 to 3 are accepted and map to entries 0 to 2.
  if (!Manager::database || wingNumber < 1 || wingNumber > static_cast<int>(Manager::database->wings.size())) return nullptr;
  return &Manager::database->wings[static_cast<size_t>(wingNumber - 1)];
}

}  // namespace game
