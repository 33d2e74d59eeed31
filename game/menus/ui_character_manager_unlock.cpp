// Unlocking by coins, gems and rewarded videos, and trying an item once.
#include "game/ads/ads_manager.h"
#include "game/ads/orvane_constant.h"
#include "game/core/constant.h"
#include "game/core/manager.h"
#include "game/menus/collection_labels.h"
#include "game/menus/collection_records.h"
#include "game/menus/collection_view.h"
#include "game/menus/ui_character_manager.h"
#include "game/menus/ui_menu_manager.h"
#include "game/strings_sound/resource_manager.h"
#include "game/strings_sound/sound_manager.h"

namespace game {

namespace {

// Unlocks collection items for coins, gems or watched videos, and lends a character or weapon for
// a match in return for one video. A purchase runs through Buy, Pay and Unlocked within one call,
// while a video leaves through RequestVideo and is answered later by a callback. Both ways meet in
// Unlocked, which marks the record, updates the tile, confirms the choice and saves.
// curInfoSelected names the item in question, and the button handlers that unlock check its kind
// before they act on it.
void Toast(const char* key) {
  if (Manager* m = Manager::Existing()) m->ShowMessage(ResourceManager::GetString(key));
}

void Log(const char* value) { Orvane::Constant::LogUIInteraction("menu", "click", value); }

// Each tab's buttons have their own click.
void ClickFor(CollectionKind kind) {
  PlayClick(kind == CollectionKind::Character ? TypeSoundClick::ButtonCharacter
            : kind == CollectionKind::Weapon  ? TypeSoundClick::ButtonWeapon
                                              : TypeSoundClick::Button);
}

void SaveProfile() {
  if (Manager* m = Manager::Existing()) m->SaveData();
}

}  // namespace

// Characters are found by id, weapons and wings by index, so a CollectionItem needs the field that
// fits its kind. The kind None gives null, which callers treat as nothing to do.
CharacterDB* RecordOf(const CollectionItem& item) {
  switch (item.kind) {
    case CollectionKind::Character: return CharacterRecord(item.id);
    case CollectionKind::Weapon: return WeaponRecord(item.index);
    case CollectionKind::Wing: return WingRecord(item.index);
    case CollectionKind::None: break;
  }
  return nullptr;
}

CharacterDB* UICharacterManager::CurrentRecord() const { return RecordOf(curInfoSelected); }

// Spends the price, or says why not. Nothing changes on a shortage.
bool UICharacterManager::Pay(int price, bool gems) {
  // Without a profile the payment is refused, and Buy then leaves the item locked.
  if (!Manager::database) return false;
  UIMenuManager* menu = UIMenuManager::Instance();
  if (gems) {
    // An exact balance is enough: 50 gems pay a price of 50 and leave 0.
    if (Manager::database->Gem() < price) {
      Toast("toast_not_enough_gems");
      return false;
    }
    // SetGem adds a signed amount, saves and refreshes the counter, so a price goes in as a
    // negative number. SetCoin works the same way.
    menu->SetGem(-price);
    return true;
  }
  if (Manager::database->Coin() < price) {
    Toast("toast_not_enough_coins");
    // A shortage of coins also opens the free coin popup, while a shortage of gems ends with the
    // message.
    menu->freeCoin.OpenPopupFreeCoin();
    return false;
  }
  menu->SetCoin(-price);
  return true;
}

// Marks the item unlocked, shows it so and makes it the player's confirmed choice.
void UICharacterManager::Unlocked(const CollectionItem& item, bool player2) {
  CharacterDB* record = RecordOf(item);
  if (!record) return;
  record->isUnlock = true;
  // After a video the screen may be editing the other player. The tile is told whether its owner
  // is the one on screen, and Confirm gets the owner as an argument for the same reason.
  bool shown = player2 == selectedPlayer2;
  switch (item.kind) {
    case CollectionKind::Character:
      if (UICharacterElement* tile = characters.Tile(item.index)) tile->Unlock(shown);
      characters.Confirm(player2, item.index);
      break;
    case CollectionKind::Weapon:
      if (UIWeaponElement* tile = weapons.Tile(item.index)) tile->Unlock(shown);
      weapons.Confirm(player2, item.index);
      break;
    case CollectionKind::Wing:
      if (UIWingElement* tile = wings.Tile(item.index)) tile->Unlock(shown);
      wings.Confirm(player2, item.index);
      break;
    case CollectionKind::None: break;
  }
  HideButtons(item.kind);
  // Saved after Confirm, so the unlock flag and the new choice go into the same save.
  SaveProfile();
}

void UICharacterManager::Buy(CollectionKind kind, bool gems, const char* flowItem) {
  ClickFor(kind);
  const CollectionTile* tile = EditedTile(kind);
  CharacterDB* record = CurrentRecord();
  // The price comes from the edited tile and the lock state from the selected item, so both must
  // exist and the kinds must agree. An unlocked item stops here, before Pay, so a second press
  // costs nothing.
  if (!tile || !record || curInfoSelected.kind != kind || record->isUnlock) return;
  int price = gems ? tile->priceGem : tile->priceCoin;
  if (!Pay(price, gems)) return;
  Unlocked(curInfoSelected, selectedPlayer2);
  // The spending is logged after the payment has gone through, so refused purchases do not appear
  // as flow.
  if (gems) Orvane::Constant::LogGemFlow(flowItem, "out", price);
  else Orvane::Constant::LogCoinFlow(flowItem, "out", price);
}

void UICharacterManager::ButtonUnlockCharacterByCoin() {
  Log("oulock_character_by_coin");
  Buy(CollectionKind::Character, false, "unlock_character");
}

void UICharacterManager::ButtonUnlockCharacterByGem() {
  Log("unlock_character_by_gem");
  Buy(CollectionKind::Character, true, "unlock_character");
}

void UICharacterManager::ButtonUnlockWeaponByCoin() {
  Log("unlock_weapon_by_coin)");
  Buy(CollectionKind::Weapon, false, "unlock_weapon");
}

void UICharacterManager::ButtonUnlockWeaponByGem() {
  Log("unlock_weapon_by_gem)");
  Buy(CollectionKind::Weapon, true, "unlock_weapon");
}

void UICharacterManager::ButtonUnlockWingByGem() { Buy(CollectionKind::Wing, true, "unlock_wing"); }

// Counts one watched video toward the item; the last one unlocks it. The count is saved at once,
// so a watched video is never lost to a crash before the next save.
void UICharacterManager::VideoWatched(const CollectionItem& item, bool player2, int priceVideo) {
  CharacterDB* record = RecordOf(item);
  // A reward can arrive for an item that was unlocked in the meantime, and it then changes
  // nothing.
  if (!record || record->isUnlock) return;
  // With a price of 3 and a count of 1, 1 + 1 is below 3, so the count becomes 2. The next video
  // makes 2 + 1 = 3 and unlocks, without raising the stored count. A price of 1 or less unlocks at
  // the first video.
  if (record->countVideo + 1 >= priceVideo) return Unlocked(item, player2);
  record->countVideo += 1;
  // The progress label is left alone when the other player is being edited by now; the count
  // itself is kept either way.
  if (player2 == selectedPlayer2) SetLabel(Offers(item.kind).videoText, VideoProgressLabel(record->countVideo, priceVideo));
  SaveProfile();
}

void UICharacterManager::RequestVideo(const char* placement, std::function<void()> watched) {
  // Without an ads manager the callback is dropped, so nothing is unlocked or tried.
  if (AdsManager* ads = AdsManager::Existing()) ads->ShowRewarded(std::move(watched), placement, *this);
}

void UICharacterManager::WatchToward(CollectionKind kind, const char* placement) {
  ClickFor(kind);
  const CollectionTile* tile = EditedTile(kind);
  if (!tile || curInfoSelected.kind != kind) return;
  // Item, player and price are copied at the press. The selection may change while the video
  // plays, and the reward must still go to what was asked for.
  CollectionItem item = curInfoSelected;
  bool player2 = selectedPlayer2;
  int price = tile->priceVideo;
  RequestVideo(placement, [this, item, player2, price] { VideoWatched(item, player2, price); });
}

void UICharacterManager::ButtonUnlockCharacterByVideo() {
  Log("unlock_character_by_video");
  WatchToward(CollectionKind::Character, Constant::RA_UNLOCK_CHARACTER);
}

void UICharacterManager::ButtonUnlockWeaponByVideo() {
  Log("unlock_weapon_by_video)");
  WatchToward(CollectionKind::Weapon, Constant::RA_UNLOCK_WEAPON);
}

void UICharacterManager::ButtonUnlockWingByVideo() {
  Log("unlock_wing_by_video)");
  WatchToward(CollectionKind::Wing, Constant::RA_UNLOCK_WING);
}

// The match a try plays: a two-player match from the two-player panel, else an online quick play.
void UICharacterManager::StartTry() {
  UIMenuManager* menu = UIMenuManager::Instance();
  if (twoPlayerPanel_) menu->ButtonMultiplayMode();
  else menu->ButtonQuickPlayMode();
}

// One video, then setUp marks the try and the match starts. A quick play needs the network:
// offline, the video is not spent on a match that cannot start.
void UICharacterManager::Try(const char* placement, std::function<void()> setUp) {
  // setUp goes first because the match start must find the try fields already filled in.
  auto watched = [this, setUp] {
    setUp();
    StartTry();
  };
  Manager* m = Manager::Existing();
  // A two-player match skips the network check, and without a manager there is nobody to ask, so
  // both go straight to the video.
  if (twoPlayerPanel_ || !m) return RequestVideo(placement, watched);
  // The answer comes through a callback, so placement, held as a bare pointer, must point to text
  // that outlives this call.
  m->CheckInternet([this, placement, watched] { RequestVideo(placement, watched); },
                   [] { UIMenuManager::Instance()->ShowPopupNoInternet(); });
}

void UICharacterManager::ButtonTryCharacter() {
  ClickFor(CollectionKind::Character);
  Log("try_character)");
  const UICharacterElement* tile = characters.EditedTile();
  if (!tile) return;
  // The id and the player are captured now, so a different tile or player chosen during the video
  // does not change the try.
  Try(Constant::RA_TRY_CHARACTER, [id = tile->id, player1 = !selectedPlayer2] {
    if (Manager* m = Manager::Existing()) {
      m->isTryCharacter = true;
      m->idTempCharacter = id;
      m->isTryPlayer1 = player1;
      m->isTryCharacter1 = player1;
    }
  });
}

void UICharacterManager::ButtonTryWeapon() {
  ClickFor(CollectionKind::Weapon);
  const UIWeaponElement* tile = weapons.EditedTile();
  if (!tile) return;
  // Gameplay numbers weapons from 1, as 0 stands for a random one: tile 0 is tried as weapon 1.
  Try(Constant::RA_TRY_WEAPON, [number = tile->index + 1, player1 = !selectedPlayer2] {
    Log("try_weapon)");
    if (Manager* m = Manager::Existing()) {
      m->idTempWeapon = number;
      m->isTryPlayer1 = player1;
      m->isTryWeapon = true;
    }
  });
}

}  // namespace game
