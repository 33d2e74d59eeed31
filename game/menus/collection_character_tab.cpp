/*
 * Keeps two indices per player: the tile on show and the last one confirmed. A click runs through
 * ButtonSelectCharacter into Choose, which updates label, highlight and preview, then confirms an
 * unlocked character into the profile or shows the offers of a locked one. The owner's
 * selectedPlayer2 is read on each call, so flipping it points the same tiles at the other player's
 * indices.
 */
#include "game/menus/collection_character_tab.h"

#include "engine/render/rig_library.h"
#include "game/ads/orvane_constant.h"
#include "game/core/display_names.h"
#include "game/core/manager.h"
#include "game/menus/collection_labels.h"
#include "game/menus/collection_records.h"
#include "game/menus/collection_view.h"
#include "game/menus/ui_character_manager.h"
#include "game/strings_sound/sound_manager.h"

namespace game {

// Changes nothing if the preview or the tile is missing. The tile's id must match a skin name
// after "Char/"; otherwise the owner's fallback skin is worn.
void CollectionCharacterTab::ShowSkin(bool player2, int index) {
  rd::RigRenderer* rig = owner_.Skin(player2);
  const UICharacterElement* tile = Tile(index);
  if (!rig || !tile) return;
  std::string skin = "Char/" + tile->id;
  if (!rd::RigLibrary::Global().FindSkin(skin)) skin = owner_.skinFallback;
  rig->SetSkin(skin);
  // Back to the start of the pose the figure holds.
  if (rd::RigRenderer* pose = owner_.Animator(player2); pose && !pose->animationName().empty())
    pose->PlayAnimation(std::string(pose->animationName()), true);
}

std::string CollectionCharacterTab::Name(int index) const {
  const UICharacterElement* tile = Tile(index);
  return tile ? CharacterDisplayName(tile->id, NameAt(characterName, index)) : NameAt(characterName, index);
}

// The old tile is unmarked before the index is overwritten, because Edited() is the only way to
// find it. Neither the profile nor curInfoSelected changes here.
void CollectionCharacterTab::SetCharacterSelected(int index) {
  if (!Tile(index)) return;
  SetLabel(textCharacterName, Name(index));
  if (UICharacterElement* old = Tile(Edited())) old->Selected(false);
  Edited() = index;
  ShowSkin(owner_.selectedPlayer2, index);
  Tile(index)->Selected(true);
}

// Moves player 2's index whichever player is being edited; the label and the tile highlight stay
// as they are.
void CollectionCharacterTab::SetCharacterSelected2(int index) {
  if (!Tile(index)) return;
  indexCharacter2 = index;
  ShowSkin(true, index);
}

void CollectionCharacterTab::ButtonSelectCharacter(int index) {
  PlayClick(TypeSoundClick::ButtonCharacter);
  Orvane::Constant::LogUIInteraction("menu", "click", "select_character");
  Choose(index);
}

void CollectionCharacterTab::Choose(int index) {
  UICharacterElement* tile = Tile(index);
  if (!tile) return;
  SetLabel(textCharacterName, Name(index));
  // Unmarking comes before marking, so choosing the tile already on show leaves it marked.
  if (UICharacterElement* old = Tile(Edited())) old->Selected(false);
  Edited() = index;
  tile->Selected(true);
  owner_.curInfoSelected = {CollectionKind::Character, tile->id, index};
  ShowSkin(owner_.selectedPlayer2, index);
  CharacterDB* record = CharacterRecord(tile->id);
  if (!record) {
    HideOffers(Offers());  // a tile the profile does not know offers nothing
    return;
  }
  if (record->isUnlock) Confirm(owner_.selectedPlayer2, index);
  else ShowOffers(*tile, *record, Offers());
}

// Without a profile it returns early, so the stored id and the cached index change together or not
// at all.
void CollectionCharacterTab::Confirm(bool player2, int index) {
  const UICharacterElement* tile = Tile(index);
  if (!tile || !Manager::database) return;
  (player2 ? Manager::database->idCharacter2 : Manager::database->idCharacter) = tile->id;
  (player2 ? cacheIndexLastSelectCharacter2 : cacheIndexLastSelectCharacter) = index;
  HideOffers(Offers());
}

void CollectionCharacterTab::Fields(CollectionCharacterTab& t, rd::FieldReader& f) {
  f.RefList("charactersData", &t.charactersData).StringList("characterName", &t.characterName);
  f.Ref("textCharacterName", &t.textCharacterName);
  f.Ref("buttonUnlockCoin", &t.buttonUnlockCoin).Ref("buttonUnlockGem", &t.buttonUnlockGem)
      .Ref("buttonUnlockVideo", &t.buttonUnlockVideo).Ref("buttonTryVideo", &t.buttonTryVideo)
      .Ref("buttonCharShowShop", &t.buttonCharShowShop);
  f.Ref("textUnlockCoin", &t.textUnlockCoin).Ref("textUnlockGem", &t.textUnlockGem).Ref("textUnlockVideo", &t.textUnlockVideo);
}

void CollectionCharacterTab::WireTiles() {
  // The position is captured by value and also indexes characterName, so both lists must keep the
  // same order.
  for (size_t i = 0; i < charactersData.size(); ++i)
    OnClick(charactersData[i], &owner_, [this, i] { ButtonSelectCharacter(static_cast<int>(i)); });
}

UICharacterElement* CollectionCharacterTab::Tile(int index) const { return TileAt(charactersData, index); }

OfferButtons CollectionCharacterTab::Offers() const {
  return {buttonTryVideo, buttonUnlockCoin, buttonUnlockGem, buttonUnlockVideo, buttonCharShowShop,
          textUnlockCoin, textUnlockGem, textUnlockVideo};
}

// Returns a reference so that callers can assign through it to the edited player's index.
int& CollectionCharacterTab::Edited() { return owner_.selectedPlayer2 ? indexCharacter2 : indexCharacter; }
int CollectionCharacterTab::Edited() const { return owner_.selectedPlayer2 ? indexCharacter2 : indexCharacter; }
// After confirming tile 2 and then viewing locked tile 5, Edited() is 5 but this is still 2, which
// is where Reset goes.
int CollectionCharacterTab::Cached() const {
  return owner_.selectedPlayer2 ? cacheIndexLastSelectCharacter2 : cacheIndexLastSelectCharacter;
}

}  // namespace game
