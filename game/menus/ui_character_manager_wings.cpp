// The wing tab: the wing on a preview, choosing one or none, and its offers.
#include "game/core/display_names.h"
#include "game/core/manager.h"
#include "game/core/setting.h"
#include "game/menus/collection_labels.h"
#include "game/menus/collection_records.h"
#include "game/menus/collection_view.h"
#include "game/menus/ui_character_manager.h"
#include "game/strings_sound/resource_manager.h"
#include "game/strings_sound/sound_manager.h"

namespace game {

namespace {

// Puts a wing or none on the edited player's preview and stores it when it may be worn. Wings are
// numbered from 1 to kWingCount and 0 means no wing, so the number serves as tile index and stored
// value alike. SelectWing shows the wing first, then confirms an unlocked one or deals with the
// offers, while SelectNoWing confirms straight away. ResetWing and ShowCachedWing bring back the
// confirmed state.
std::string WingName(int wingNumber) {
  Manager* m = Manager::Existing();
  return m ? WingDisplayName(m->setting, wingNumber) : "";
}

}  // namespace

void UICharacterManager::ShowWingOnPreview(bool player2, int index) {
  rd::RigRenderer* rig = Skin(player2);
  if (!rig) return;
  const std::vector<std::string>& wings = player2 ? listWingPlayer2 : listWingPlayer1;
  // An empty name takes the wing off, so index 0 is not looked up in the list.
  rig->wing = index > 0 ? NameAt(wings, index) : "";
}

void UICharacterManager::ButtonSelectWing(int index) {
  PlayClick(TypeSoundClick::Button);
  // Caught here because SelectWing would treat a number above the range as no wing and overwrite
  // the player's choice.
  if (index > kWingCount) {
    if (Manager* m = Manager::Existing()) m->ShowMessage(ResourceManager::GetString("toast_wing_coming_soon"));
    return;
  }
  SelectWing(index);
}

void UICharacterManager::SelectWing(int index) {
  if (index < 1 || index > kWingCount) return SelectNoWing();
  curInfoSelected = {CollectionKind::Wing, "", index};
  SetLabel(textWingName, WingName(index));
  // EditedWing() is the record of which tile was marked, so the old mark goes before it is
  // overwritten. The new mark follows later, which leaves a wing that is pressed twice still
  // marked.
  if (UIWingElement* old = WingTile(EditedWing())) old->Selected(false);
  EditedWing() = index;
  ShowWingOnPreview(selectedPlayer2, index);
  UIWingElement* tile = WingTile(index);
  if (tile) tile->Selected(true);
  CharacterDB* record = WingRecord(index);
  // The wing is already on the preview by now, so a locked one can be looked at, but only an
  // unlocked one is stored.
  if (record && record->isUnlock) {
    ConfirmWing(selectedPlayer2, index);
  } else if (!record || !tile || index == kWingCount) {
    HideButtons(CollectionKind::Wing);  // the last wing is earned elsewhere, never bought here
  } else {
    ShowOffers(*tile, *record, Offers(CollectionKind::Wing));
  }
}

void UICharacterManager::ConfirmWing(bool player2, int index) {
  // The wing number is stored unchanged, without the extra 1 that weapons get for gameplay, since
  // 0 already means none.
  if (Manager::database) (player2 ? Manager::database->idWing2 : Manager::database->idWing1) = index;
  (player2 ? cacheIndexLastSelectWing2 : cacheIndexLastSelectWing) = index;
  HideButtons(CollectionKind::Wing);
}

void UICharacterManager::ButtonSelectWingDefault() {
  PlayClick(TypeSoundClick::Button);
  SelectNoWing();
}

void UICharacterManager::SelectNoWing() {
  HideButtons(CollectionKind::Wing);
  SetLabel(textWingName, ResourceManager::GetString("no_wing"));
  if (UIWingElement* old = WingTile(EditedWing())) old->Selected(false);
  EditedWing() = 0;
  ConfirmWing(selectedPlayer2, 0);
  ShowWingOnPreview(selectedPlayer2, 0);
  // Tile 0 is the no-wing tile. It is marked last, so it ends up marked even if it was the old
  // tile.
  if (UIWingElement* none = WingTile(0)) none->Selected(true);
}

void UICharacterManager::ResetWing() {
  // With 0 there is nothing unconfirmed to undo, as SelectNoWing stores the 0 when it shows it.
  if (EditedWing() == 0) return;
  if (UIWingElement* tile = WingTile(EditedWing())) tile->Selected(false);
  ShowCachedWing();
}

// The confirmed wing of the edited player, or the no-wing state.
void UICharacterManager::ShowCachedWing() {
  // Without a profile this stays 0, and the no-wing state is shown.
  int stored = 0;
  if (Manager::database) stored = selectedPlayer2 ? Manager::database->idWing2 : Manager::database->idWing1;
  if (stored == 0) {
    SetLabel(textWingName, ResourceManager::GetString("no_wing"));
    if (UIWingElement* tile = WingTile(EditedWing())) tile->Selected(false);
    EditedWing() = 0;
    ShowWingOnPreview(selectedPlayer2, 0);
    if (UIWingElement* none = WingTile(0)) none->Selected(true);
    return;
  }
  // The stored value only decides whether there is a wing; the one shown comes from the cache.
  // This branch leaves the previous tile's mark alone, so ResetWing clears it beforehand.
  int cached = CachedWing();
  if (UIWingElement* tile = WingTile(cached)) tile->Selected(true);
  SetLabel(textWingName, WingName(cached));
  EditedWing() = cached;
  ShowWingOnPreview(selectedPlayer2, cached);
}

}  // namespace game
