#pragma once
// "Unlock with its tile and save": a reward that gives a character, weapon or wing marks its
// profile record unlocked and shows its collection tile unlocked, without making it the player's
// choice. The tile keeps whatever selected mark it had.
#include <string>

#include "game/menus/ui_character_manager.h"

namespace game {

// The reward item: a character by id, a weapon by list index, a wing by number (1 to 4).
CollectionItem CharacterItem(std::string id);
CollectionItem WeaponItem(int index);
CollectionItem WingItem(int wingNumber);

// Unlocks the item's record and tile, without saving. True when it was locked; false when it was
// owned already or the profile has no record of it (nothing changes then).
bool UnlockWithTile(const CollectionItem& item);
// The same, then stores the profile, whether or not anything changed, so a caller that changed
// coins or gems beside it has them stored in the same write.
bool UnlockWithTileAndSave(const CollectionItem& item);

// Stores the profile (through the global manager, the one writer of it).
void StoreProfile();

}  // namespace game
