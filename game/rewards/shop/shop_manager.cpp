/*
 * Draws one locked weapon from a featured list, shows it with its video progress, and counts each
 * rewarded video toward unlocking it. CheckFreePack picks the weapon and fills the panel, and the
 * watch button starts a video whose callback reaches CountVideo. That either stores the higher
 * count or unlocks the weapon, hands the bonus to the menu and draws again. currentFreeWeapon ties
 * the steps together, so the watch button does nothing until a draw has found a weapon.
 */
#include "game/rewards/shop/shop_manager.h"

#include "engine/core/world.h"
#include "engine/services/services.h"
#include "engine/ui/button.h"
#include "game/ads/ads_manager.h"
#include "game/core/constant.h"
#include "game/core/display_names.h"
#include "game/core/manager.h"
#include "game/menus/collection_labels.h"
#include "game/menus/collection_records.h"
#include "game/menus/collection_view.h"
#include "game/menus/ui_character_manager.h"
#include "game/menus/ui_menu_manager.h"
#include "game/rewards/reward_draw.h"
#include "game/rewards/unlock_item.h"
#include "game/strings_sound/resource_manager.h"

namespace game {

void ShopManager::Fields(ShopManager& s, rd::FieldReader& f) {
  f.Ref("panelFreeWeapon", &s.panelFreeWeapon)
      .Ref("panelAllOwned", &s.panelAllOwned)
      .Ref("buttonWatch", &s.buttonWatch)
      .Ref("buttonClose", &s.buttonClose)
      .Ref("textNameAdsWeapon", &s.textNameAdsWeapon)
      .Ref("textCountAdsWeapon", &s.textCountAdsWeapon)
      .Ref("textOffer", &s.textOffer)
      .Ref("imageWeapon", &s.imageWeapon);
}

void ShopManager::Awake() {
  OnButtonClick(buttonWatch, this, [this] { WatchAdsFreeWeapon(); });
  // The menu is looked up at the press, so Awake does not need it to exist yet.
  OnButtonClick(buttonClose, this, [] {
    if (UIMenuManager* menu = UIMenuManager::Existing()) menu->ButtonCloseShop();
  });
}

// Falls back to 3 when there is no collection screen, the index is outside its tile list or the
// tile is gone.
int ShopManager::VideoPrice(int weapon) {
  UICharacterManager* collection = UICharacterManager::Existing();
  if (!collection || weapon < 0 || weapon >= static_cast<int>(collection->weapons.weaponsData.size())) return kDefaultVideoPrice;
  const UIWeaponElement* tile = collection->weapons.weaponsData[static_cast<size_t>(weapon)].live();
  return tile ? tile->priceVideo : kDefaultVideoPrice;
}

void ShopManager::CheckFreePack() {
  StreamNumbers numbers(rd::Services::Of(world()).Stream("shop"));
  CheckFreePack(numbers);
}

// The candidates are rebuilt from the profile on each call, so a weapon unlocked elsewhere drops
// out. With the default list and 34 and 38 owned, the pick is among 32, 33 and 36.
void ShopManager::CheckFreePack(WholeNumbers& numbers) {
  listRandomFreeWeapon.clear();
  for (int weapon : listFreeWeapon)
    if (const CharacterDB* record = WeaponRecord(weapon); record && !record->isUnlock) listRandomFreeWeapon.push_back(weapon);
  std::optional<int> drawn = PickOne(numbers, listRandomFreeWeapon);
  // The -1 of an empty draw is what makes WatchAdsFreeWeapon return early.
  currentFreeWeapon = drawn.value_or(-1);
  ShowObject(panelFreeWeapon, drawn.has_value());
  ShowObject(panelAllOwned, !drawn.has_value());
  if (drawn) ShowOffer(*drawn);
}

void ShopManager::ShowOffer(int weapon) {
  Manager* manager = Manager::Existing();
  const CharacterDB* record = WeaponRecord(weapon);
  SetLabel(textNameAdsWeapon, manager ? WeaponDisplayName(manager->setting, weapon) : "");
  int price = VideoPrice(weapon);
  SetLabel(textCountAdsWeapon, VideoProgressLabel(record ? record->countVideo : 0, price));
  SetLabel(textOffer, ResourceManager::GetString("shop_free_weapon_text", {price}));
  UICharacterManager* collection = UICharacterManager::Existing();
  if (rd::Image* picture = imageWeapon.live(); picture && collection) collection->ShowWeaponPicture(weapon, *picture, pictureSide, {0, 0});
}

void ShopManager::WatchAdsFreeWeapon() {
  AdsManager* ads = AdsManager::Existing();
  if (currentFreeWeapon < 0 || !ads) return;
  // The weapon is captured at the press, so the video counts toward it even if another offer is
  // drawn before the callback runs.
  ads->ShowRewarded([this, weapon = currentFreeWeapon] { CountVideo(weapon); }, Constant::RA_FREEWEAPON_SHOP, *this);
}

// A count already at or past the price (a price lowered by an update) unlocks at the next video.
void ShopManager::CountVideo(int weapon) {
  CharacterDB* record = WeaponRecord(weapon);
  if (!record || record->isUnlock) return;
  // At a price of 3, a count going from 1 to 2 is only stored; the next video makes it 3 and
  // unlocks.
  record->countVideo += 1;
  int price = VideoPrice(weapon);
  if (record->countVideo < price) {
    // The label belongs to the weapon now on offer, which may no longer be the one this video was
    // for.
    if (weapon == currentFreeWeapon) SetLabel(textCountAdsWeapon, VideoProgressLabel(record->countVideo, price));
    StoreProfile();
    return;
  }
  // This changes the record in memory only, so it has to come before the store in either branch
  // below.
  UnlockWithTile(WeaponItem(weapon));
  UIMenuManager* menu = UIMenuManager::Existing();
  if (menu) {
    menu->SetCoinNoText(kEarnedCoins);  // stores the profile, the unlock with it
    menu->CallStartEffectCoin(kAnchorEarnedCoins, kEarnedCoins);
    menu->ShowPopupGetFreeWeapon(weapon);
  } else {
    StoreProfile();
  }
  // Drawn after the unlock, so the weapon just won is no longer a candidate.
  CheckFreePack();
}

}  // namespace game
