#pragma once
// The character tab of the collection screen: its tiles and their names, the skin each fighter's
// preview wears, choosing a character, and the offers of a locked one. The edited player is the
// collection's. Its scene objects are designer fields of the collection's component, under the
// names the prefab gives them.
#include <string>
#include <vector>

#include "engine/core/field_reader.h"
#include "engine/ui/label.h"
#include "game/menus/collection_view.h"
#include "game/menus/ui_character_element.h"

namespace game {

class UICharacterManager;

class CollectionCharacterTab {
 public:
  explicit CollectionCharacterTab(UICharacterManager& owner) : owner_(owner) {}
  CollectionCharacterTab(const CollectionCharacterTab&) = delete;
  CollectionCharacterTab& operator=(const CollectionCharacterTab&) = delete;

  static void Fields(CollectionCharacterTab& t, rd::FieldReader& f);

  std::vector<rd::Handle<UICharacterElement>> charactersData;
  std::vector<std::string> characterName;  // by tile position
  rd::Handle<rd::Label> textCharacterName;
  rd::Handle<rd::GameObject> buttonUnlockCoin, buttonUnlockGem, buttonUnlockVideo, buttonTryVideo, buttonCharShowShop;
  rd::Handle<rd::Label> textUnlockCoin, textUnlockGem, textUnlockVideo;
  int indexCharacter = 0, indexCharacter2 = 0;  // each player's character on show
  int cacheIndexLastSelectCharacter = 0, cacheIndexLastSelectCharacter2 = 0;  // each player's confirmed one

  // Connects the tiles.
  void WireTiles();
  // Shows the character on the edited player's preview without a click or an offer.
  void SetCharacterSelected(int index);
  // Shows the character on player 2's preview only.
  void SetCharacterSelected2(int index);
  void ButtonSelectCharacter(int index);
  // Chooses the tile: the preview, then the confirmation or the tile's offers.
  void Choose(int index);
  // Stores the character as that player's choice.
  void Confirm(bool player2, int index);
  // Back to the edited player's confirmed character after a detour.
  void Reset() { ButtonSelectCharacter(Cached()); }
  UICharacterElement* Tile(int index) const;
  UICharacterElement* EditedTile() const { return Tile(Edited()); }
  OfferButtons Offers() const;

 private:
  void ShowSkin(bool player2, int index);
  // The name the label shows for the tile at index, in the chosen language.
  std::string Name(int index) const;
  int& Edited();
  int Edited() const;
  int Cached() const;

  UICharacterManager& owner_;
};

}  // namespace game
