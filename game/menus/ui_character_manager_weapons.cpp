// The weapon tab: the weapon a preview holds, choosing one or a random one, and its offers.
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

// Shows a weapon on the edited player's preview and stores it as that player's choice once it is
// unlocked. Two numberings are in use: tiles count from 0, while gameplay numbers are one higher
// and keep 0 for a random weapon. ButtonSelectWeapon shows a tile and then either confirms it or
// puts up its offers, so EditedWeapon() may name a locked weapon that was never confirmed.
// ResetWeapon takes the preview back to the confirmed weapon or to the random look.
constexpr const char* kIdlePose = "Idle/Idle";

std::string WeaponName(int index) {
  Manager* m = Manager::Existing();
  return m ? WeaponDisplayName(m->setting, index) : "";
}

}  // namespace

// A tile's picture is the image of its "Icon" child, placed and sized within the tile.
bool UICharacterManager::ShowWeaponPicture(int index, rd::Image& image, float side, rd::Vec2 at) const {
  const UIWeaponElement* tile = WeaponTile(index);
  rd::GameObject* icon = tile ? tile->gameObject().Find("Icon") : nullptr;
  rd::Image* picture = icon ? icon->GetComponent<rd::Image>() : nullptr;
  auto* tileRect = tile ? tile->gameObject().GetComponent<rd::RectTransform>() : nullptr;
  auto* iconRect = icon ? icon->GetComponent<rd::RectTransform>() : nullptr;
  auto* targetRect = image.gameObject().GetComponent<rd::RectTransform>();
  // Everything is tested before the target is touched, so a false result leaves the image as it
  // was. The width test also keeps the division below away from zero.
  if (!picture || !tileRect || !iconRect || !targetRect || tileRect->sizeDelta.x <= 0) return false;
  // One factor from the width serves both axes and keeps the proportions. With a side of 100 and a
  // tile 200 wide it is 0.5, so a 120 by 80 icon offset by (10, -4) becomes 60 by 40, offset by
  // (5, -2).
  float scale = side / tileRect->sizeDelta.x;
  image.sprite = picture->sprite;
  targetRect->sizeDelta = iconRect->sizeDelta * scale;
  targetRect->anchoredPosition = at + iconRect->anchoredPosition * scale;
  return true;
}

// Changes the display and the edited index without storing a choice. It does not clear the
// previous tile's mark, so ResetWeapon does that first.
void UICharacterManager::SetWeaponSelected(int index) {
  UIWeaponElement* tile = WeaponTile(index);
  if (!tile) return;
  tile->Selected(true);
  SetLabel(textWeaponName, WeaponName(index));
  EditedWeapon() = index;
  if (rd::RigRenderer* rig = Animator(selectedPlayer2)) rig->PlayAnimation(tile->idAnimation, true);
}

void UICharacterManager::SetRandomWeaponLook() {
  SetLabel(textWeaponName, ResourceManager::GetString("random_weapon"));
  if (rd::RigRenderer* rig = Animator(selectedPlayer2)) rig->PlayAnimation(kIdlePose, true);
}

void UICharacterManager::ButtonSelectWeapon(int index) {
  PlayClick(TypeSoundClick::ButtonWeapon);
  Orvane::Constant::LogUIInteraction("menu", "click", "select_weapon)");
  UIWeaponElement* tile = WeaponTile(index);
  if (!tile) return;
  SetLabel(textWeaponName, WeaponName(index));
  tile->Selected(true);
  // Pressing the marked tile again must not clear the mark just set, so the old tile is handled
  // only when the index differs.
  if (index != EditedWeapon()) {
    if (UIWeaponElement* old = WeaponTile(EditedWeapon())) old->Selected(false);
    EditedWeapon() = index;
  }
  // Set before the offers appear, because the unlock handlers compare this kind with their own.
  curInfoSelected = {CollectionKind::Weapon, "", index};
  if (CharacterDB* record = WeaponRecord(index)) {
    // An unlocked weapon becomes the choice at once. A locked one stays a preview with offers, and
    // the stored weapon is unchanged.
    if (record->isUnlock) ConfirmWeapon(selectedPlayer2, index);
    else ShowOffers(*tile, *record, Offers(CollectionKind::Weapon));
  } else {
    HideButtons(CollectionKind::Weapon);
  }
  if (rd::RigRenderer* rig = Animator(selectedPlayer2)) rig->PlayAnimation(tile->idAnimation, true);
}

void UICharacterManager::ConfirmWeapon(bool player2, int index) {
  // For index 0 the profile gets tile index 0 and gameplay number 1, so a first weapon is not
  // mistaken for a random one.
  if (!Manager::database) return;
  Database& db = *Manager::database;
  (player2 ? db.idWeapon2 : db.idWeapon) = index;
  (player2 ? db.idWeaponGameplay2 : db.idWeaponGameplay) = index + 1;
  if (GameManager* gm = GameManager::Existing()) (player2 ? gm->weaponR : gm->weaponB) = index + 1;
  // The random flag stands for player 1 alone, so a choice for player 2 leaves it as it is.
  if (Manager* m = Manager::Existing(); m && !player2) m->isRandomWeapon = false;
  (player2 ? cacheIndexLastSelectWeapon2 : cacheIndexLastSelectWeapon) = index;
  HideButtons(CollectionKind::Weapon);
}

void UICharacterManager::ButtonSelectRandomWeapon() {
  PlayClick(TypeSoundClick::ButtonWeapon);
  Orvane::Constant::LogUIInteraction("menu", "click", "select_random_weapon)");
  // The edited player's own fields: a random pick for player 2 must not clear player 1's weapon.
  if (Manager* m = Manager::Existing(); m && !selectedPlayer2) m->isRandomWeapon = true;
  if (GameManager* gm = GameManager::Existing()) (selectedPlayer2 ? gm->weaponR : gm->weaponB) = 0;
  // Only the gameplay number becomes 0. The stored tile index and the cached one keep the last
  // real weapon.
  if (Manager::database) (selectedPlayer2 ? Manager::database->idWeaponGameplay2 : Manager::database->idWeaponGameplay) = 0;
  if (UIWeaponElement* tile = WeaponTile(EditedWeapon())) tile->Selected(false);
  HideButtons(CollectionKind::Weapon);
  curInfoSelected = {};
  SetRandomWeaponLook();
}

void UICharacterManager::ResetWeapon() {
  if (UIWeaponElement* tile = WeaponTile(EditedWeapon())) tile->Selected(false);
  GameManager* gm = GameManager::Existing();
  int number = gm ? (selectedPlayer2 ? gm->weaponR : gm->weaponB) : 0;
  // A running game's number takes precedence, and the profile is read when there is none. With
  // neither, the number stays 0 and the random look is shown.
  if (!gm && Manager::database)
    number = selectedPlayer2 ? Manager::database->idWeaponGameplay2 : Manager::database->idWeaponGameplay;
  // The number only tells a real weapon from a random one; which tile to show comes from the
  // cached index.
  if (number != 0) SetWeaponSelected(CachedWeapon());
  else SetRandomWeaponLook();
}

}  // namespace game
