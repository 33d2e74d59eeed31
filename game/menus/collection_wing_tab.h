#pragma once
// The wing tab of the collection screen: its tiles (tile n stands for wing number n, tile 0 for
// no wing), the wing on each fighter's preview, choosing one or none, and the gem and video
// offers of a locked wing. The edited player is the collection's. Its scene objects are designer
// fields of the collection's component, under the names the prefab gives them.
#include <string>
#include <vector>

#include "engine/core/field_reader.h"
#include "engine/ui/label.h"
#include "game/menus/collection_view.h"
#include "game/menus/ui_wing_element.h"

namespace game {

class UICharacterManager;

class CollectionWingTab {
 public:
  explicit CollectionWingTab(UICharacterManager& owner) : owner_(owner) {}
  CollectionWingTab(const CollectionWingTab&) = delete;
  CollectionWingTab& operator=(const CollectionWingTab&) = delete;

  static void Fields(CollectionWingTab& t, rd::FieldReader& f);

  std::vector<rd::Handle<UIWingElement>> wingData;
  std::vector<std::string> listWingPlayer1, listWingPlayer2;  // wing sprites by number
  rd::Handle<rd::Label> textWingName;
  rd::Handle<rd::GameObject> buttonUnlockGemWing, buttonUnlockVideoWing;
  rd::Handle<rd::Label> textUnlockGemWing, textUnlockVideoWing;
  int indexWing = 0, indexWing2 = 0;  // each player's wing on show
  int cacheIndexLastSelectWing = 0, cacheIndexLastSelectWing2 = 0;  // each player's confirmed wing

  // Connects the tiles.
  void WireTiles();
  void ButtonSelectWing(int index);
  void ButtonSelectWingDefault();
  // Shows wing `index` (0: none) on that player's preview.
  void ShowOnPreview(bool player2, int index);
  void Select(int index);
  void SelectNone();
  // Stores the wing as that player's choice.
  void Confirm(bool player2, int index);
  // Back to the edited player's confirmed wing after a detour.
  void Reset();
  void ShowCached();
  UIWingElement* Tile(int index) const;
  UIWingElement* EditedTile() const { return Tile(Edited()); }
  OfferButtons Offers() const;

 private:
  int& Edited();
  int Edited() const;
  int Cached() const;

  UICharacterManager& owner_;
};

}  // namespace game
