/*
 * Runs the chest popup from a button press to the claimed prize. Paying with coins leads straight
 * to OpenChest, the free way leads there through a video; it draws, books the prize, saves the
 * profile and shows the result. A duplicate offers SecondDraw, which replaces the shown item. The
 * last draw is kept between these steps, and the two effect flags remember which counters still
 * have to fly in until the result is closed. While the result panel is active, no new opening
 * starts.
 */
#include "game/rewards/chest/ui_free_chest_manager.h"

#include "engine/core/world.h"
#include "engine/services/services.h"
#include "game/ads/orvane_constant.h"
#include "game/core/constant.h"
#include "game/core/display_names.h"
#include "game/core/manager.h"
#include "engine/ui/rect_transform.h"
#include "game/menus/animation_popup.h"
#include "game/menus/collection_view.h"
#include "game/menus/ui_menu_manager.h"
#include "game/rewards/chest/chest_clock.h"
#include "game/rewards/unlock_item.h"
#include "game/strings_sound/sound_manager.h"

namespace game {

namespace {

void PlayChestWin() {
  if (SoundManager* s = SoundManager::Existing()) s->PlayRewardSlotMachine();
}

}  // namespace

void UIFreeChestManager::Fields(UIFreeChestManager& m, rd::FieldReader& f) {
  MenuPopup::Fields(m, f);
  nlohmann::json weights;
  f.Json("rateOpenCharacter", &weights);
  // A null value is accepted and leaves the list empty. Reading stops at the first bad entry,
  // after reporting it.
  if (weights.is_array())
    for (const auto& w : weights) {
      if (!w.is_number_integer() || w.get<int>() < 0) {
        f.Error("rateOpenCharacter", "expected whole numbers of at least 0");
        break;
      }
      m.rateOpenCharacter.push_back(w.get<int>());
    }
  else if (!weights.is_null())
    f.Error("rateOpenCharacter", "expected a list of whole numbers");
  f.Ref("panelEnable", &m.panelEnable).Ref("panelDisable", &m.panelDisable);
  f.Ref("buttonOpenVideo", &m.buttonOpenVideo).Ref("buttonOpenCoin", &m.buttonOpenCoin).Ref("buttonClose", &m.buttonClose);
  f.Ref("panelFreeChest", &m.panelFreeChest);
  f.Ref("panelCoinReward", &m.panelCoinReward).Ref("textCoinReward", &m.textCoinReward);
  f.Ref("panelGemReward", &m.panelGemReward).Ref("textGemReward", &m.textGemReward);
  f.Ref("panelItemReward", &m.panelItemReward).Ref("imgItemReward", &m.imgItemReward);
  f.Ref("buttonClaim", &m.buttonClaim).Ref("buttonReOpen", &m.buttonReOpen).Ref("text50NewWeapon", &m.text50NewWeapon);
  f.Ref("textItemName", &m.textItemName).Vec2("characterPictureSize", &m.characterPictureSize);
  f.Ref("textOwned", &m.textOwned).Ref("buttonCloseResult", &m.buttonCloseResult);
}

void UIFreeChestManager::Awake() {
  OnPress(buttonOpenVideo, [this] { ButtonOpenChestFree(); });
  OnPress(buttonOpenCoin, [this] { ButtonOpenChestByCoin(); });
  OnPress(buttonReOpen, [this] { ButtonReOpen(); });
  OnPress(buttonClaim, [this] { ButtonCloseFreeChest(); });
  // Closing the result and claiming it share one handler, because the prize is already in the
  // profile and only the counters remain to be played.
  OnPress(buttonCloseResult, [this] { ButtonCloseFreeChest(); });
  OnPress(buttonClose, [this] { Close(); });
}

// --- cool-down record

void UIFreeChestManager::OnEnable() { ReadCooldown(); }
// A result still on screen when the chest goes away is claimed: its counters fly in.
void UIFreeChestManager::OnDisable() {
  // Closing through the button handler only starts a timed hide, and does not even do that without
  // an AnimationPopup. The panel is therefore switched off directly as well, or resultShown()
  // could still be true when the chest next opens and block every opening.
  if (resultShown()) {
    ButtonCloseFreeChest();
    SetShown(panelFreeChest, false);
  }
  WriteCooldown();
}
void UIFreeChestManager::OnApplicationQuit() { WriteCooldown(); }
void UIFreeChestManager::OnApplicationPause(bool paused) {
  // A paused mobile app can be ended by the system without a quit call, so the record is written
  // now.
  if (paused) WriteCooldown();
  else ReadCooldown();
}

void UIFreeChestManager::ReadCooldown() {
  rd::Services& services = rd::Services::Of(world());
  int64_t now = services.clock().UtcSeconds();
  rd::PrefStore& prefs = services.prefs();
  // A missing or unreadable time counts as now, so no time has passed and the stored remainder is
  // kept, within its limits.
  int64_t stored = ReadChestTime(prefs.GetString(Constant::CHEST_FREE_TIME_COUNTDOWN)).value_or(now);
  timeStartGameFree = now;
  timeRemainFree = ChestRemainder(prefs.GetInt(Constant::CHEST_FREE_TIME_RECEIVE_REMAIN, 0), stored, now);
  SetStateRewardFree(true);
}

// The two keys form one record: ReadCooldown subtracts the time since the first from the second,
// so they must be written together.
void UIFreeChestManager::WriteCooldown() {
  rd::Services& services = rd::Services::Of(world());
  services.prefs().SetString(Constant::CHEST_FREE_TIME_COUNTDOWN, ChestTimeText(services.clock().UtcSeconds()));
  services.prefs().SetInt(Constant::CHEST_FREE_TIME_RECEIVE_REMAIN, currentTimeFree);
}

// No path leaves the chest waiting: the waiting look is shown only by the designer's choice.
void UIFreeChestManager::SetStateRewardFree(bool ready) {
  isReadyFree = ready;
  SetShown(panelEnable, ready);
  SetShown(panelDisable, !ready);
  SetInteractable(buttonOpenVideo, ready);
}

// --- opening

bool UIFreeChestManager::resultShown() const {
  const rd::GameObject* panel = panelFreeChest.live();
  return panel && panel->activeSelf();
}

void UIFreeChestManager::ButtonOpenChestFree() {
  PlayClick(TypeSoundClick::Button);
  if (!isReadyFree || resultShown()) return;
  Video(Constant::RA_OPEN_FREE_CHEST, [this] {
    // Checked again because the coin button may have opened the chest while the video was running.
    if (!resultShown()) OpenChest(0);
  });
}

void UIFreeChestManager::ButtonOpenChestByCoin() {
  PlayClick(TypeSoundClick::Button);
  if (resultShown() || !CanPay(kPriceCoin)) return;
  // The price goes in as a negative amount so that OpenChest books charge and prize before its
  // single save. Charging separately could store one without the other.
  OpenChest(-kPriceCoin);
  // The profile already contains a coin prize here, so its amount is passed along. Starting from
  // 5000 coins, paying 2000 and winning 3000 leaves 6000 in the profile with 3000 still to fly in.
  ShowCoinsBeforeFlyIn(isCallEffectCoin ? coinReward : 0);
  Orvane::Constant::LogCoinFlow("open_chest_by_coin", "out", kPriceCoin);
}

int UIFreeChestManager::WeaponCount() const {
  Manager* m = Manager::Existing();
  return m ? static_cast<int>(m->setting.listIdWeapon.size()) : 0;
}

void UIFreeChestManager::OpenChest(int extraCoins) {
  Database* profile = Manager::database.get();
  // Without a profile nothing is drawn, charged or shown.
  if (!profile) return;
  last_ = DrawChest(Numbers(), WeaponCount(), rateOpenCharacter);
  bool duplicate = false;
  switch (last_.kind) {
    case ChestPrize::Coins:
      // The amount is kept in a field besides the profile, because the result text and the later
      // fly-in both need it.
      coinReward = last_.amount;
      profile->AddCoin(coinReward);
      isCallEffectCoin = true;
      Orvane::Constant::LogCoinFlow("open_free_chest", "in", coinReward);
      break;
    case ChestPrize::Gems:
      gemReward = last_.amount;
      profile->AddGem(gemReward);
      isCallEffectGem = true;
      Orvane::Constant::LogGemFlow("open_free_chest", "in", gemReward);
      break;
    case ChestPrize::Weapon:
    case ChestPrize::Character:
      // Remembers which kind the second draw must use, and whether the even-odds text applies.
      isReOpenWeapon = last_.kind == ChestPrize::Weapon;
      duplicate = !GiveItem(last_);
      break;
  }
  // This is 0 after a video and -2000 after a coin payment.
  profile->AddCoin(extraCoins);
  StoreProfile();
  ShowResult(duplicate);
  timeRemainFree = kChestCooldownSeconds;
  SetStateRewardFree(true);
}

// True when the item was new to the player.
bool UIFreeChestManager::GiveItem(const ChestOutcome& outcome) {
  if (outcome.kind == ChestPrize::Weapon) return UnlockWithTile(WeaponItem(outcome.item));
  const std::string* id = CharacterAt(outcome.item);
  // When no id is found for the position the answer is false, the same as for an owned character,
  // so the second draw is offered.
  return id && UnlockWithTile(CharacterItem(*id));
}

void UIFreeChestManager::ShowItem(const ChestOutcome& outcome) {
  rd::Image* picture = imgItemReward.live();
  if (!picture) return;
  Manager* manager = Manager::Existing();
  // One image serves both kinds of item, so the mirroring at the end is set for weapons too;
  // otherwise a weapon drawn after a character would stay flipped.
  bool weapon = outcome.kind == ChestPrize::Weapon;
  if (weapon) {
    ShowWeaponPicture(*picture, outcome.item);
    SetText(textItemName, manager ? WeaponDisplayName(manager->setting, outcome.item) : "");
  } else if (const std::string* id = CharacterAt(outcome.item)) {
    picture->sprite = CharacterPicture(*id);
    SetText(textItemName, CharacterDisplayName(*id, *id));
    if (auto* box = picture->gameObject().GetComponent<rd::RectTransform>()) box->sizeDelta = characterPictureSize;
  }
  // Portraits face left on the panel; weapons keep their drawn side.
  picture->gameObject().transform.SetLocalScale({weapon ? 1.f : -1.f, 1.f});
}

// Each panel and button is set both on and off from the current draw, since the panel still
// carries the state of the previous opening and its second draw.
void UIFreeChestManager::ShowResult(bool duplicate) {
  bool coins = last_.kind == ChestPrize::Coins, gems = last_.kind == ChestPrize::Gems;
  SetShown(panelCoinReward, coins);
  SetShown(panelGemReward, gems);
  SetShown(panelItemReward, !coins && !gems);
  if (coins) SetText(textCoinReward, "+" + std::to_string(coinReward));
  if (gems) SetText(textGemReward, "+" + std::to_string(gemReward));
  if (!coins && !gems) ShowItem(last_);
  SetShown(buttonClaim, !duplicate);
  SetShown(buttonReOpen, duplicate);
  // Only the weapon redraw splits its odds evenly, so a duplicate character gets the offer without
  // this text.
  SetShown(text50NewWeapon, duplicate && isReOpenWeapon);
  SetShown(textOwned, duplicate);
  if (AnimationPopup* animation = AnimationPopup::Instance())
    animation->ShowPopup(panelFreeChest.live(), TypePopup::Scale, AnimationPopup::kTime);
  PlayChestWin();
}

// --- second draw and closing

void UIFreeChestManager::ButtonReOpen() {
  PlayClick(TypeSoundClick::Button);
  if (!resultShown()) return;
  Video(Constant::RA_REOPEN_FREE_CHEST, [this] { SecondDraw(); });
}

void UIFreeChestManager::SecondDraw() {
  Database* profile = Manager::database.get();
  const rd::GameObject* reOpen = buttonReOpen.live();
  if (!profile || !reOpen || !reOpen->activeSelf()) return;  // one second draw per duplicate
  if (isReOpenWeapon) {
    // When the redraw yields nothing, the last draw stays as it was and the same duplicate is
    // shown again, now with only the claim left.
    if (std::optional<int> weapon = RedrawWeapon(Numbers(), *profile, WeaponCount())) {
      last_ = {ChestPrize::Weapon, 0, *weapon};
      GiveItem(last_);
    }
  } else {
    last_ = {ChestPrize::Character, 0, WeightedPick(Numbers(), rateOpenCharacter)};
    // The result is ignored: a second duplicate gives nothing and brings no further offer.
    GiveItem(last_);
  }
  StoreProfile();
  ShowItem(last_);
  // Hiding this button is what uses up the offer, because the check at the top of this method
  // looks at it.
  SetShown(buttonReOpen, false);
  SetShown(text50NewWeapon, false);
  SetShown(textOwned, false);
  SetShown(buttonClaim, true);
  PlayChestWin();
}

void UIFreeChestManager::ButtonCloseFreeChest() {
  PlayClick(TypeSoundClick::Back);
  FlyInPrize(isCallEffectCoin ? coinReward : 0, isCallEffectGem ? gemReward : 0);
  // Cleared so that a second close plays nothing. If the chest is disabled while the panel is
  // still hiding, OnDisable calls this again and passes 0 for both counters.
  isCallEffectCoin = isCallEffectGem = false;
  if (AnimationPopup* animation = AnimationPopup::Instance())
    animation->HidePopup(panelFreeChest.live(), TypePopup::Scale, AnimationPopup::kTime);
}

// The back key claims a shown result first (giving up a second draw), then closes the chest.
void UIFreeChestManager::OnBack() {
  if (resultShown()) return ButtonCloseFreeChest();
  Close();
}

}  // namespace game
