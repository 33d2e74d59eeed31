/*
 * Runs the choice of a wing for the player being edited, with number 0 meaning no wing. A press on
 * a tile goes through Select, which previews the wing and then confirms it if unlocked, or offers
 * it if it can be bought. The no-wing tile goes to SelectNone, which confirms at once. Reset drops
 * an unconfirmed wing and restores the stored state through ShowCached.
 */
#include "game/menus/collection_wing_tab.h"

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

std::string WingName(int wingNumber) {
  Manager* m = Manager::Existing();
  return m ? WingDisplayName(m->setting, wingNumber) : "";
}

}  // namespace

// Changes the wing on that player's preview rig only; nothing is stored.
void CollectionWingTab::ShowOnPreview(bool player2, int index) {
  rd::RigRenderer* rig = owner_.Skin(player2);
  if (!rig) return;
  const std::vector<std::string>& wings = player2 ? listWingPlayer2 : listWingPlayer1;
  // Any index below 1 clears the wing. Others are passed on unshifted, so wing n uses index n of
  // the list.
  rig->wing = index > 0 ? NameAt(wings, index) : "";
}

void CollectionWingTab::ButtonSelectWing(int index) {
  PlayClick(TypeSoundClick::Button);
  // Tiles past the last wing only show a message, and the current selection stays as it was.
  if (index > kWingCount) {
    if (Manager* m = Manager::Existing()) m->ShowMessage(ResourceManager::GetString("toast_wing_coming_soon"));
    return;
  }
  Select(index);
}

void CollectionWingTab::Select(int index) {
  // SelectNone also stores 0 for the player, so an index out of range here removes the confirmed
  // wing.
  if (index < 1 || index > kWingCount) return SelectNone();
  owner_.curInfoSelected = {CollectionKind::Wing, "", index};
  SetLabel(textWingName, WingName(index));
  // The old mark is cleared before Edited() moves on and before the new one is set, so pressing
  // the same tile twice leaves it marked.
  if (UIWingElement* old = Tile(Edited())) old->Selected(false);
  Edited() = index;
  // The preview comes before the lock check, so a locked wing can be seen on the figure without
  // being confirmed.
  ShowOnPreview(owner_.selectedPlayer2, index);
  UIWingElement* tile = Tile(index);
  if (tile) tile->Selected(true);
  CharacterDB* record = WingRecord(index);
  if (record && record->isUnlock) {
    Confirm(owner_.selectedPlayer2, index);
  } else if (!record || !tile || index == kWingCount) {
    HideOffers(Offers());  // the last wing is earned elsewhere, never bought here
  } else {
    ShowOffers(*tile, *record, Offers());
  }
}

void CollectionWingTab::Confirm(bool player2, int index) {
  // Wing numbers are stored as they are, unlike the weapon numbers for the match, because 0
  // already means no wing. Without a profile the cached index is still updated.
  if (Manager::database) (player2 ? Manager::database->idWing2 : Manager::database->idWing1) = index;
  (player2 ? cacheIndexLastSelectWing2 : cacheIndexLastSelectWing) = index;
  HideOffers(Offers());
}

void CollectionWingTab::ButtonSelectWingDefault() {
  PlayClick(TypeSoundClick::Button);
  SelectNone();
}

void CollectionWingTab::SelectNone() {
  HideOffers(Offers());
  SetLabel(textWingName, ResourceManager::GetString("no_wing"));
  // Edited() must still hold the old wing here, since the next line sets it to 0.
  if (UIWingElement* old = Tile(Edited())) old->Selected(false);
  Edited() = 0;
  Confirm(owner_.selectedPlayer2, 0);
  ShowOnPreview(owner_.selectedPlayer2, 0);
  // Tile 0 may be the very tile unmarked above, so its mark is set last.
  if (UIWingElement* none = Tile(0)) none->Selected(true);
}

void CollectionWingTab::Reset() {
  // With no wing on show there is nothing to undo.
  if (Edited() == 0) return;
  if (UIWingElement* tile = Tile(Edited())) tile->Selected(false);
  ShowCached();
}

// The confirmed wing of the edited player, or the no-wing state.
void CollectionWingTab::ShowCached() {
  int stored = 0;
  if (Manager::database) stored = owner_.selectedPlayer2 ? Manager::database->idWing2 : Manager::database->idWing1;
  // The stored number only decides between a wing and none; the wing to show is taken from
  // Cached() below.
  if (stored == 0) {
    SetLabel(textWingName, ResourceManager::GetString("no_wing"));
    // Reset has already cleared this mark, but doing it here keeps the no-wing branch correct for
    // a caller that has not.
    if (UIWingElement* tile = Tile(Edited())) tile->Selected(false);
    Edited() = 0;
    ShowOnPreview(owner_.selectedPlayer2, 0);
    if (UIWingElement* none = Tile(0)) none->Selected(true);
    return;
  }
  int cached = Cached();
  if (UIWingElement* tile = Tile(cached)) tile->Selected(true);
  SetLabel(textWingName, WingName(cached));
  Edited() = cached;
  ShowOnPreview(owner_.selectedPlayer2, cached);
}

void CollectionWingTab::Fields(CollectionWingTab& t, rd::FieldReader& f) {
  f.RefList("wingData", &t.wingData);
  f.StringList("listWingPlayer1", &t.listWingPlayer1).StringList("listWingPlayer2", &t.listWingPlayer2);
  f.Ref("textWingName", &t.textWingName);
  f.Ref("buttonUnlockGemWing", &t.buttonUnlockGemWing).Ref("buttonUnlockVideoWing", &t.buttonUnlockVideoWing);
  f.Ref("textUnlockGemWing", &t.textUnlockGemWing).Ref("textUnlockVideoWing", &t.textUnlockVideoWing);
}

void CollectionWingTab::WireTiles() {
  for (size_t i = 0; i < wingData.size(); ++i) {
    UIWingElement* tile = wingData[i].live();
    // The flag and not the position picks the handler. A tile that is not live falls to the other
    // branch, where OnClick skips it.
    if (tile && tile->wing0) OnClick(wingData[i], &owner_, [this] { ButtonSelectWingDefault(); });
    else OnClick(wingData[i], &owner_, [this, i] { ButtonSelectWing(static_cast<int>(i)); });
  }
}

UIWingElement* CollectionWingTab::Tile(int index) const { return TileAt(wingData, index); }

OfferButtons CollectionWingTab::Offers() const {
  // Coin, try and shop have no buttons on this tab. Their empty handles hold the positions, so
  // that gem and video land in the right members.
  return {{}, {}, buttonUnlockGemWing, buttonUnlockVideoWing, {}, {}, textUnlockGemWing, textUnlockVideoWing};
}

// Follows the owner's current player at each call, so a switch of player takes effect without
// copying any state.
int& CollectionWingTab::Edited() { return owner_.selectedPlayer2 ? indexWing2 : indexWing; }
int CollectionWingTab::Edited() const { return owner_.selectedPlayer2 ? indexWing2 : indexWing; }
int CollectionWingTab::Cached() const {
  return owner_.selectedPlayer2 ? cacheIndexLastSelectWing2 : cacheIndexLastSelectWing;
}

}  // namespace game
