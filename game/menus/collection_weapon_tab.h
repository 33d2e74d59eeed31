#pragma once
// The weapon tab of the collection screen: its tiles (a tile's position is its index in the
// profile's weapon list), the pose each fighter's preview holds the chosen weapon in, choosing a
// weapon or a random one, and the offers of a locked weapon. The edited player is the
// collection's. Its scene objects are designer fields of the collection's component, under the
// names the prefab gives them.
#include <vector>

#include "engine/core/field_reader.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/menus/collection_view.h"
#include "game/menus/ui_weapon_element.h"

namespace game {

class UICharacterManager;

class CollectionWeaponTab {
 public:
  explicit CollectionWeaponTab(UICharacterManager& owner) : owner_(owner) {}
  CollectionWeaponTab(const CollectionWeaponTab&) = delete;
  CollectionWeaponTab& operator=(const CollectionWeaponTab&) = delete;

  static void Fields(CollectionWeaponTab& t, rd::FieldReader& f);

  std::vector<rd::Handle<UIWeaponElement>> weaponsData;
  rd::Handle<rd::Label> textWeaponName;
  rd::Handle<rd::GameObject> buttonUnlockCoinWeapon, buttonUnlockGemWeapon, buttonUnlockVideoWeapon,
      buttonTryVideoWeapon, buttonCharShowShopWeapon;
  rd::Handle<rd::Label> textUnlockCoinWeapon, textUnlockGemWeapon, textUnlockVideoWeapon;
  rd::Handle<rd::GameObject> buttonRandomWeapon;
  int indexWeapon = 0, indexWeapon2 = 0;  // each player's weapon on show
  int cacheIndexLastSelectWeapon = 0, cacheIndexLastSelectWeapon2 = 0;  // each player's confirmed one

  // Connects the tiles and the random pick.
  void WireTiles();
  void SetWeaponSelected(int index);
  void SetRandomWeaponLook();
  void ButtonSelectWeapon(int index);
  void ButtonSelectRandomWeapon();
  // Stores the weapon as that player's choice, in the profile and the match configuration.
  void Confirm(bool player2, int index);
  // Back to the edited player's confirmed weapon (or the random look) after a detour.
  void Reset();
  // Shows weapon `index` on `image` as its tile shows it (see UICharacterManager).
  bool ShowPicture(int index, rd::Image& image, float side, rd::Vec2 at) const;
  UIWeaponElement* Tile(int index) const;
  UIWeaponElement* EditedTile() const { return Tile(Edited()); }
  OfferButtons Offers() const;

 private:
  int& Edited();
  int Edited() const;
  int Cached() const;

  UICharacterManager& owner_;
};

}  // namespace game
