/*
 * Runs the choice of a weapon for whichever player the owner is editing. A press on a tile updates
 * the marks, name and pose, then either confirms an unlocked weapon or shows the offers of a
 * locked one. Three values are kept per player: the weapon on show, the last confirmed one, and
 * the number stored for the match, where 0 stands for a random weapon. Reset uses the last two to
 * undo a look at a weapon that was never confirmed.
 */
#include "game/menus/collection_weapon_tab.h"

#include "engine/ui/rect_transform.h"
#include "game/ads/orvane_constant.h"
#include "game/core/display_names.h"
#include "game/core/manager.h"
#include "game/duel/game_manager.h"
#include "game/menus/collection_labels.h"
#include "game/menus/collection_records.h"
#include "game/menus/collection_view.h"
#include "game/menus/ui_character_manager.h"
#include "game/strings_sound/resource_manager.h"
#include "game/strings_sound/sound_manager.h"

namespace game {

namespace {

constexpr const char* kWeaponTabIdlePose = "Idle/Idle";

// Gives an empty name when there is no Manager, since the names come from its settings.
std::string WeaponName(int index) {
  Manager* m = Manager::Existing();
  return m ? WeaponDisplayName(m->setting, index) : "";
}

}  // namespace

// A tile's picture is the image of its "Icon" child, placed and sized within the tile.
bool CollectionWeaponTab::ShowPicture(int index, rd::Image& image, float side, rd::Vec2 at) const {
  // Each lookup depends on the one before it, so a missing tile or icon ends as null pointers that
  // the single check below catches.
  const UIWeaponElement* tile = Tile(index);
  rd::GameObject* icon = tile ? tile->gameObject().Find("Icon") : nullptr;
  rd::Image* picture = icon ? icon->GetComponent<rd::Image>() : nullptr;
  auto* tileRect = tile ? tile->gameObject().GetComponent<rd::RectTransform>() : nullptr;
  auto* iconRect = icon ? icon->GetComponent<rd::RectTransform>() : nullptr;
  auto* targetRect = image.gameObject().GetComponent<rd::RectTransform>();
  // The check comes before any write, so a false result leaves the image untouched. It also keeps
  // a zero tile width out of the division.
  if (!picture || !tileRect || !iconRect || !targetRect || tileRect->sizeDelta.x <= 0) return false;
  // For a 200 wide tile and side 100 the scale is 0.5: an icon of 120 by 80 at offset (10, -6)
  // becomes 60 by 40 at (5, -3) from the given point.
  float scale = side / tileRect->sizeDelta.x;
  image.sprite = picture->sprite;
  targetRect->sizeDelta = iconRect->sizeDelta * scale;
  targetRect->anchoredPosition = at + iconRect->anchoredPosition * scale;
  return true;
}

// Marks and shows a weapon without confirming it or touching the offers. It does not clear the old
// tile's mark, so the caller does that first, as Reset does.
void CollectionWeaponTab::SetWeaponSelected(int index) {
  UIWeaponElement* tile = Tile(index);
  if (!tile) return;
  tile->Selected(true);
  SetLabel(textWeaponName, WeaponName(index));
  Edited() = index;
  if (rd::RigRenderer* rig = owner_.Animator(owner_.selectedPlayer2)) rig->PlayAnimation(tile->idAnimation, true);
}

// Leaves Edited() alone, so the tab still knows which tile was last on show.
void CollectionWeaponTab::SetRandomWeaponLook() {
  SetLabel(textWeaponName, ResourceManager::GetString("random_weapon"));
  if (rd::RigRenderer* rig = owner_.Animator(owner_.selectedPlayer2)) rig->PlayAnimation(kWeaponTabIdlePose, true);
}

void CollectionWeaponTab::ButtonSelectWeapon(int index) {
  PlayClick(TypeSoundClick::ButtonWeapon);
  Orvane::Constant::LogUIInteraction("menu", "click", "select_weapon)");
  // An index without a live tile ends here, after the click sound and the log entry but before any
  // state changes.
  UIWeaponElement* tile = Tile(index);
  if (!tile) return;
  SetLabel(textWeaponName, WeaponName(index));
  tile->Selected(true);
  // Pressing the tile already on show must skip this, or the mark just set would be removed again.
  if (index != Edited()) {
    if (UIWeaponElement* old = Tile(Edited())) old->Selected(false);
    Edited() = index;
  }
  owner_.curInfoSelected = {CollectionKind::Weapon, "", index};
  // A locked weapon is shown and marked but not stored, so the confirmed choice stays in place for
  // Reset to return to.
  if (CharacterDB* record = WeaponRecord(index)) {
    if (record->isUnlock) Confirm(owner_.selectedPlayer2, index);
    else ShowOffers(*tile, *record, Offers());
  } else {
    // With no record there is no lock state or video count to show, so offers from an earlier tile
    // are cleared.
    HideOffers(Offers());
  }
  if (rd::RigRenderer* rig = owner_.Animator(owner_.selectedPlayer2)) rig->PlayAnimation(tile->idAnimation, true);
}

// Takes the player as an argument instead of reading it from the owner. Without a profile nothing
// is stored and the offers stay as they are.
void CollectionWeaponTab::Confirm(bool player2, int index) {
  if (!Manager::database) return;
  // The profile keeps two forms of the choice: weapon index 3 is stored as 3 in idWeapon and as 4
  // in idWeaponGameplay, which leaves 0 free to mean random.
  Database& db = *Manager::database;
  (player2 ? db.idWeapon2 : db.idWeapon) = index;
  (player2 ? db.idWeaponGameplay2 : db.idWeaponGameplay) = index + 1;
  if (GameManager* gm = GameManager::Existing()) (player2 ? gm->weaponR : gm->weaponB) = index + 1;
  // The random flag belongs to player 1 alone, so a choice for player 2 must not clear it.
  if (Manager* m = Manager::Existing(); m && !player2) m->isRandomWeapon = false;
  (player2 ? cacheIndexLastSelectWeapon2 : cacheIndexLastSelectWeapon) = index;
  HideOffers(Offers());
}

void CollectionWeaponTab::ButtonSelectRandomWeapon() {
  PlayClick(TypeSoundClick::ButtonWeapon);
  Orvane::Constant::LogUIInteraction("menu", "click", "select_random_weapon)");
  // The edited player's own fields: a random pick for player 2 must not clear player 1's weapon.
  if (Manager* m = Manager::Existing(); m && !owner_.selectedPlayer2) m->isRandomWeapon = true;
  if (GameManager* gm = GameManager::Existing()) (owner_.selectedPlayer2 ? gm->weaponR : gm->weaponB) = 0;
  // Only the match number becomes 0; idWeapon and the cached index keep the last confirmed weapon.
  if (Manager::database) (owner_.selectedPlayer2 ? Manager::database->idWeaponGameplay2 : Manager::database->idWeaponGameplay) = 0;
  if (UIWeaponElement* tile = Tile(Edited())) tile->Selected(false);
  HideOffers(Offers());
  // No single weapon is on show now, so the selection for the info panel is emptied.
  owner_.curInfoSelected = {};
  SetRandomWeaponLook();
}

void CollectionWeaponTab::Reset() {
  // The mark has to go before SetWeaponSelected changes Edited(), or the old tile could no longer
  // be found.
  if (UIWeaponElement* tile = Tile(Edited())) tile->Selected(false);
  GameManager* gm = GameManager::Existing();
  // The match configuration wins when there is one, and the profile is read only without it. With
  // neither, the number stays 0 and the random look is shown.
  int number = gm ? (owner_.selectedPlayer2 ? gm->weaponR : gm->weaponB) : 0;
  if (!gm && Manager::database)
    number = owner_.selectedPlayer2 ? Manager::database->idWeaponGameplay2 : Manager::database->idWeaponGameplay;
  // The number only tells random from chosen; the weapon itself comes from the cached index.
  if (number != 0) SetWeaponSelected(Cached());
  else SetRandomWeaponLook();
}

void CollectionWeaponTab::Fields(CollectionWeaponTab& t, rd::FieldReader& f) {
  f.RefList("weaponsData", &t.weaponsData).Ref("textWeaponName", &t.textWeaponName);
  f.Ref("buttonUnlockCoinWeapon", &t.buttonUnlockCoinWeapon).Ref("buttonUnlockGemWeapon", &t.buttonUnlockGemWeapon)
      .Ref("buttonUnlockVideoWeapon", &t.buttonUnlockVideoWeapon).Ref("buttonTryVideoWeapon", &t.buttonTryVideoWeapon)
      .Ref("buttonCharShowShopWeapon", &t.buttonCharShowShopWeapon);
  f.Ref("textUnlockCoinWeapon", &t.textUnlockCoinWeapon).Ref("textUnlockGemWeapon", &t.textUnlockGemWeapon)
      .Ref("textUnlockVideoWeapon", &t.textUnlockVideoWeapon);
  f.Ref("buttonRandomWeapon", &t.buttonRandomWeapon);
}

void CollectionWeaponTab::WireTiles() {
  // The handler captures the tile's position, so the list must keep its order after wiring.
  for (size_t i = 0; i < weaponsData.size(); ++i)
    OnClick(weaponsData[i], &owner_, [this, i] { ButtonSelectWeapon(static_cast<int>(i)); });
  OnClick(buttonRandomWeapon, &owner_, [this] { ButtonSelectRandomWeapon(); });
}

UIWeaponElement* CollectionWeaponTab::Tile(int index) const { return TileAt(weaponsData, index); }

OfferButtons CollectionWeaponTab::Offers() const {
  // The values are matched to OfferButtons by position, so this order must follow the order of its
  // members.
  return {buttonTryVideoWeapon, buttonUnlockCoinWeapon, buttonUnlockGemWeapon, buttonUnlockVideoWeapon,
          buttonCharShowShopWeapon, textUnlockCoinWeapon, textUnlockGemWeapon, textUnlockVideoWeapon};
}

// The writable form returns a reference to the edited player's field, so assigning to Edited()
// changes that player only.
int& CollectionWeaponTab::Edited() { return owner_.selectedPlayer2 ? indexWeapon2 : indexWeapon; }
int CollectionWeaponTab::Edited() const { return owner_.selectedPlayer2 ? indexWeapon2 : indexWeapon; }
int CollectionWeaponTab::Cached() const {
  return owner_.selectedPlayer2 ? cacheIndexLastSelectWeapon2 : cacheIndexLastSelectWeapon;
}

}  // namespace game
