// The character tab: showing a character on a preview, choosing one, and its offers.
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

// A missing rig or tile leaves the preview unchanged. The id "char_venom" asks for the skin
// "Char/char_venom"; if the rig library lacks it, skinFallback is worn.
void UICharacterManager::ShowSkin(bool player2, int index) {
  rd::RigRenderer* rig = Skin(player2);
  const UICharacterElement* tile = CharacterTile(index);
  if (!rig || !tile) return;
  std::string skin = "Char/" + tile->id;
  if (!rd::RigLibrary::Global().FindSkin(skin)) skin = skinFallback;
  rig->SetSkin(skin);
  // Back to the start of the pose the figure holds.
  if (rd::RigRenderer* pose = Animator(player2); pose && !pose->animationName().empty())
    pose->PlayAnimation(std::string(pose->animationName()), true);
}

// Without a tile, the characterName entry at the same index is used alone.
std::string UICharacterManager::CharacterName(int index) const {
  const UICharacterElement* tile = CharacterTile(index);
  return tile ? CharacterDisplayName(tile->id, NameAt(characterName, index)) : NameAt(characterName, index);
}

// Shows a character without confirming it: the profile, the cached index and the offers are not
// touched.
void UICharacterManager::SetCharacterSelected(int index) {
  if (!CharacterTile(index)) return;
  SetLabel(textCharacterName, CharacterName(index));
  // EditedCharacter() refers to the stored index itself, so the old tile has to be unmarked before
  // the next line overwrites it. Selecting the same tile again unmarks and then marks it.
  if (UICharacterElement* old = CharacterTile(EditedCharacter())) old->Selected(false);
  EditedCharacter() = index;
  ShowSkin(selectedPlayer2, index);
  CharacterTile(index)->Selected(true);
}

// Changes player 2's index and preview only; the name label and the tile marks stay as they are.
void UICharacterManager::SetCharacterSelected2(int index) {
  if (!CharacterTile(index)) return;
  indexCharacter2 = index;
  ShowSkin(true, index);
}

void UICharacterManager::ButtonSelectCharacter(int index) {
  PlayClick(TypeSoundClick::ButtonCharacter);
  Orvane::Constant::LogUIInteraction("menu", "click", "select_character");
  ChooseCharacter(index);
}

void UICharacterManager::ChooseCharacter(int index) {
  UICharacterElement* tile = CharacterTile(index);
  if (!tile) return;
  SetLabel(textCharacterName, CharacterName(index));
  if (UICharacterElement* old = CharacterTile(EditedCharacter())) old->Selected(false);
  EditedCharacter() = index;
  tile->Selected(true);
  // Set before the record is looked up, so the current item follows the tile even when the profile
  // has no record for it.
  curInfoSelected = {CollectionKind::Character, tile->id, index};
  ShowSkin(selectedPlayer2, index);
  CharacterDB* record = CharacterRecord(tile->id);
  if (!record) {
    HideButtons(CollectionKind::Character);  // a tile the profile does not know offers nothing
    return;
  }
  // An unlocked character is confirmed at once; a locked one is only previewed with its offers.
  // With tile 0 confirmed, tapping locked tile 4 shows 4 while the cached index stays 0, and a
  // reset returns to 0.
  if (record->isUnlock) ConfirmCharacter(selectedPlayer2, index);
  else ShowOffers(*tile, *record, Offers(CollectionKind::Character));
}

// Writes the profile id and the cached index together, since resets rely on both naming the same
// character. The player is a parameter, so it need not be the one being edited.
void UICharacterManager::ConfirmCharacter(bool player2, int index) {
  const UICharacterElement* tile = CharacterTile(index);
  if (!tile || !Manager::database) return;
  (player2 ? Manager::database->idCharacter2 : Manager::database->idCharacter) = tile->id;
  (player2 ? cacheIndexLastSelectCharacter2 : cacheIndexLastSelectCharacter) = index;
  HideButtons(CollectionKind::Character);
}

// Goes through the click path, so the sound and the log entry come with it.
void UICharacterManager::ResetCharacter() { ButtonSelectCharacter(CachedCharacter()); }

}  // namespace game
