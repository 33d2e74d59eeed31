/*
 * Marks a reward's profile record as unlocked and brings its collection tile into line. The record
 * is what counts: it changes even when no collection screen or matching tile exists.
 * UnlockWithTile leaves storing to its caller, so several changes can share one write through
 * StoreProfile.
 */
#include "game/rewards/unlock_item.h"

#include "game/core/manager.h"

namespace game {

namespace {

// The tiles are matched by what they stand for, not by position, so a screen laid out in another
// order still shows the right one.
CollectionTile* TileOf(const UICharacterManager& screen, const CollectionItem& item) {
  switch (item.kind) {
    case CollectionKind::Character:
      for (const auto& tile : screen.characters.charactersData)
        if (UICharacterElement* t = tile.live(); t && t->id == item.id) return t;
      break;
    case CollectionKind::Weapon:
      for (const auto& tile : screen.weapons.weaponsData)
        if (UIWeaponElement* t = tile.live(); t && t->index == item.index) return t;
      break;
    // A tile flagged wing0 is passed over whatever its index.
    case CollectionKind::Wing:
      for (const auto& tile : screen.wings.wingData)
        if (UIWingElement* t = tile.live(); t && !t->wing0 && t->index == item.index) return t;
      break;
    case CollectionKind::None: break;
  }
  return nullptr;
}

// Reads the selection from the visible mark, which is then handed back to Unlock; a tile without a
// mark counts as not selected.
bool IsSelected(const CollectionTile& tile) {
  const rd::GameObject* mark = tile.uiSelected.live();
  return mark && mark->activeSelf();
}

}  // namespace

CollectionItem CharacterItem(std::string id) { return {CollectionKind::Character, std::move(id), 0}; }
CollectionItem WeaponItem(int index) { return {CollectionKind::Weapon, {}, index}; }
CollectionItem WingItem(int wingNumber) { return {CollectionKind::Wing, {}, wingNumber}; }

bool UnlockWithTile(const CollectionItem& item) {
  CharacterDB* record = RecordOf(item);
  if (!record || record->isUnlock) return false;
  record->isUnlock = true;
  if (UICharacterManager* screen = UICharacterManager::Existing())
    if (CollectionTile* tile = TileOf(*screen, item)) tile->Unlock(IsSelected(*tile));
  return true;
}

bool UnlockWithTileAndSave(const CollectionItem& item) {
  bool unlocked = UnlockWithTile(item);
  StoreProfile();
  return unlocked;
}

// With no manager this does nothing, and changes stay in memory only.
void StoreProfile() {
  if (Manager* manager = Manager::Existing()) manager->SaveData();
}

}  // namespace game
