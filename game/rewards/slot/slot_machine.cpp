/*
 * Runs a slot spin from the button press to the prize popup. A press leads to CallStart, which
 * draws the outcome, pays and stores it, and only then starts the reel tweens; the last reel to
 * stop opens the popup. The reels are therefore pure show, and closing early needs only to stop
 * them and send the counters flying. spinning_ blocks a second spin, while isCallEffectCoin and
 * isCallEffectGem remember that a fly-in is still owed. Closing the popup or the machine settles
 * that through FlyIn.
 */
#include "game/rewards/slot/slot_machine.h"

#include "engine/core/world.h"
#include "engine/services/services.h"
#include "game/ads/ads_manager.h"
#include "game/ads/orvane_constant.h"
#include "game/core/constant.h"
#include "game/core/game_parameter.h"
#include "game/core/manager.h"
#include "game/menus/animation_popup.h"
#include "game/menus/collection_view.h"
#include "game/menus/ui_menu_manager.h"
#include "game/rewards/unlock_item.h"
#include "game/strings_sound/resource_manager.h"
#include "game/strings_sound/sound_manager.h"

namespace game {

namespace {

constexpr const char* kLoginDayKey = "count_login";  // the seven-day reward's day count

const SlotTable& SlotTableData() { return RewardsCatalogue::Get().slot; }

SoundManager* SlotSound() { return SoundManager::Existing(); }

}  // namespace

void SlotMachine::Fields(SlotMachine& m, rd::FieldReader& f) {
  MenuPopup::Fields(m, f);
  f.RefList("lineRunning", &m.lineRunning);
  // A spin ends when the third reel stops, so a machine with fewer reels would never reach its
  // popup.
  if (m.lineRunning.size() != 3) f.Error("lineRunning", "expected the three reels");
  f.Ref("buttonCoin", &m.buttonCoin).Ref("buttonAds", &m.buttonAds).Ref("buttonClose", &m.buttonClose);
  f.Ref("textPrice", &m.textPrice);
  f.Ref("popupRewardParent", &m.popupRewardParent).Ref("popupReward", &m.popupReward).Ref("textRewardTitle", &m.textRewardTitle);
  f.Ref("panelCoinReward", &m.panelCoinReward).Ref("txtCoinReward", &m.txtCoinReward);
  f.Ref("panelGemReward", &m.panelGemReward).Ref("txtGemReward", &m.txtGemReward);
  f.Ref("panelWeaponReward", &m.panelWeaponReward).Ref("imgWeaponReward", &m.imgWeaponReward);
  f.Ref("panelCharacterReward", &m.panelCharacterReward).Ref("imgCharacterReward", &m.imgCharacterReward);
  f.Ref("panelWingReward", &m.panelWingReward).Ref("imgWingReward", &m.imgWingReward);
  f.Ref("buttonClaim", &m.buttonClaim);
}

void SlotMachine::Awake() {
  OnPress(buttonCoin, [this] { ButtonCoin(); });
  OnPress(buttonAds, [this] { ButtonAds(); });
  OnPress(buttonClose, [this] { CloseSlotMachine(); });
  OnPress(buttonClaim, [this] { ClosePopupReward(); });
  SetText(textPrice, std::to_string(SlotTableData().spinPrice));
  Setup();
}

// --- opening and closing

void SlotMachine::OpenSlotMachine() {
  if (!IsOpen()) Open();
}

// The menu button that opens the machine plays its click.
void SlotMachine::OnOpened() {
  if (SoundManager* s = SlotSound()) s->PlaySoundBG(TypeSoundBG::SlotMachine);
  Setup();
  SetupButton(RewardsCatalogue::Get().loaded);  // a damaged reel table offers no spin
}

// Whatever the spin won is in the profile already: closing mid-spin only skips the show, and the
// counters fly in at once.
void SlotMachine::CloseSlotMachine() {
  if (spinning_) {
    // Killed so that no later ReelStopped opens the popup on a machine that has closed.
    for (rd::TweenId id : reelTweens_) world().tweens().Kill(id);
    spinning_ = false;
    FlyIn();
    // Cleared so that a jackpot whose show was skipped does not bring up the rating question.
    isJackpot = false;
  }
  // A popup still showing is closed by its own path, which also sends off the fly-in it owes.
  if (rd::GameObject* parent = popupRewardParent.live(); parent && parent->activeSelf()) ClosePopupReward();
  if (SoundManager* s = SlotSound()) s->PlaySoundBG(TypeSoundBG::Menu);
  Close();
}

void SlotMachine::LeaveForFreeCoins() { CloseSlotMachine(); }

void SlotMachine::OnBack() {
  if (back == Back::Close) CloseSlotMachine();
}

// Returns the machine to rest, both at Awake and at each opening. It drops any owed fly-in without
// playing it, so it must not run between Pay and FlyIn.
void SlotMachine::Setup() {
  for (const auto& reel : lineRunning)
    if (ReelStrip* r = reel.live()) r->SetOffset(0);
  totalReward = 0;
  isCallEffectCoin = isCallEffectGem = false;
  SetShown(popupRewardParent, false);
}

void SlotMachine::SetupButton(bool active) {
  SetInteractable(buttonCoin, active);
  SetInteractable(buttonAds, active);
}

// --- spins

void SlotMachine::ButtonCoin() {
  PlayClick(TypeSoundClick::Button);
  if (spinning_ || !RewardsCatalogue::Get().loaded) return;
  int price = SlotTableData().spinPrice;
  if (!CanPay(price)) return;
  // Counted before the spin starts, because ReelStopped compares this number when the first reel
  // stops.
  countForceAds += 1;
  // The charge travels as a negative extra, so that it lands in the same stored write as the
  // prize.
  CallStart(false, -price);
  // Has to follow CallStart, which sets the flag and the amount. The profile already holds a coin
  // prize by now, so its size is passed on; a gem or item prize passes 0.
  ShowCoinsBeforeFlyIn(isCallEffectCoin ? totalReward : 0);
  Orvane::Constant::LogEvent("slotmachine_coin");
  Orvane::Constant::LogCoinFlow("open_chest_by_coin", "out", price);
}

void SlotMachine::ButtonAds() {
  PlayClick(TypeSoundClick::Button);
  if (spinning_ || !RewardsCatalogue::Get().loaded) return;
  Video(Constant::RA_OPEN_FREE_CHEST, [this] {
    // Checked again because the callback runs later than the press, and another spin may have
    // begun by then.
    if (spinning_) return;
    countForceAds = 0;
    CallStart(true, 0);
  });
}

// The order matters: reels, prize, payment, charge, store, and the animation last. For example, a
// 500 coin prize on a 2000 coin spin adds 500, then takes 2000, and a single store covers both.
void SlotMachine::CallStart(bool video, int extraCoins) {
  Database* profile = Manager::database.get();
  if (!profile) return;
  rd::PrefStore& prefs = rd::Services::Of(world()).prefs();
  bool first = prefs.GetInt(GameParameter::FirstSlotMachine, 0) == 0;
  lines = DrawReels(Numbers(), SlotTableData(), video);
  // Replaces the drawn symbols before the prize is decided, so DecidePrize sees a real coin
  // jackpot and the reels stop on the same three coins.
  if (first) lines = {SlotSymbol::Coin, SlotSymbol::Coin, SlotSymbol::Coin};
  prize_ = DecidePrize(Numbers(), SlotTableData(), lines, *profile, CatalogueCharacterIds());
  Pay(prize_);
  profile->AddCoin(extraCoins);
  StoreProfile();
  // Marked after the prize is stored: a crash between the two gives the free jackpot again
  // rather than losing it.
  if (first) prefs.SetInt(GameParameter::FirstSlotMachine, 1);
  SpinReels();
}

// Needs a loaded profile, which CallStart has checked. An item that is already owned leaves the
// profile as it was, since UnlockWithTile skips it.
void SlotMachine::Pay(const SlotPrize& prize) {
  Database& profile = *Manager::database;
  isJackpot = prize.jackpot;
  totalReward = prize.amount;
  switch (prize.kind) {
    case SlotSymbol::Coin: profile.AddCoin(prize.amount); break;
    case SlotSymbol::Gem: profile.AddGem(prize.amount); break;
    case SlotSymbol::Weapon: UnlockWithTile(WeaponItem(prize.item)); break;
    case SlotSymbol::Character:
      if (const std::string* id = CharacterAt(prize.item)) UnlockWithTile(CharacterItem(*id));
      break;
    case SlotSymbol::Wing: UnlockWithTile(WingItem(prize.item)); break;
  }
  // Only coins and gems have a counter to fly to; weapons, characters and wings leave both flags
  // false.
  isCallEffectCoin = prize.kind == SlotSymbol::Coin;
  isCallEffectGem = prize.kind == SlotSymbol::Gem;
}

void SlotMachine::SpinReels() {
  spinning_ = true;
  SetupButton(false);
  // Without this, a timer from an earlier spin could free the buttons too soon. Closing and
  // reopening 2 seconds into a spin and pressing again would let the old timer fire 4 seconds into
  // the new one.
  CancelInvoke(unlockButtons_);
  unlockButtons_ = Invoke(kButtonLock, [this] { SetupButton(true); });
  if (SoundManager* s = SlotSound()) s->PlayRunSlotMachine();
  for (size_t i = 0; i < lineRunning.size() && i < lines.size(); ++i) {
    ReelStrip* reel = lineRunning[i].live();
    if (!reel) continue;
    reel->SetOffset(0);
    // The whole turns vanish when SetOffset wraps. A symbol at place 0.4 gets a stop of 12.4, and
    // 12.4 less 0.4 is exactly 12 turns, which puts it in the middle of the window.
    float stop = kTurns + SlotTableData().stops[static_cast<size_t>(lines[i])];
    rd::TweenOptions options;
    options.ease = rd::Ease::kInOutSine;
    // The delays are 0.25, 0.5 and 0.75 seconds, so the reels stop at 5.25, 5.5 and 5.75, in order
    // and just before the 6 second button lock ends.
    options.delay = kReelGap * static_cast<float>(i + 1);
    options.onComplete = [this, i] { ReelStopped(i); };
    reelTweens_[i] = world().tweens().Float(reel, 0, stop, kReelTime, [reel](float v) { reel->SetOffset(v); }, options);
  }
}

void SlotMachine::ReelStopped(size_t reel) {
  // Three coin spins in a row bring the count to 3 and show the ad. A video spin in between sets
  // it back to 0, and the count starts over.
  if (reel == 0 && countForceAds == kForcedAdEvery) {
    countForceAds = 0;
    if (AdsManager* ads = AdsManager::Existing()) {
      ads->ShowFullAds(Constant::ADS_END_GAME);
      ads->LoadFullAds(Constant::ADS_END_GAME);
    }
  }
  if (reel + 1 == lines.size()) {
    // Cleared before the popup opens, so closing the machine from here on takes the popup's path
    // and not the mid-spin one.
    spinning_ = false;
    ShowReward();
  }
}

// --- the prize popup

void SlotMachine::ShowReward() {
  if (SoundManager* s = SlotSound()) {
    if (isJackpot) s->PlayRewardSlotMachine();
    else s->PlayRewardFalseSlotMachine();
  }
  SetText(textRewardTitle, ResourceManager::GetString(isJackpot ? "slot_win" : "slot_lose"));
  SlotSymbol kind = prize_.kind;
  SetShown(panelCoinReward, kind == SlotSymbol::Coin);
  SetShown(panelGemReward, kind == SlotSymbol::Gem);
  SetShown(panelWeaponReward, kind == SlotSymbol::Weapon);
  SetShown(panelCharacterReward, kind == SlotSymbol::Character);
  SetShown(panelWingReward, kind == SlotSymbol::Wing);
  // Both labels get the amount whatever the prize; only the panel matching the kind is visible.
  SetText(txtCoinReward, "+" + std::to_string(totalReward));
  SetText(txtGemReward, "+" + std::to_string(totalReward));
  if (rd::Image* img = imgWeaponReward.live(); img && kind == SlotSymbol::Weapon) ShowWeaponPicture(*img, prize_.item);
  const std::string* character = CharacterAt(prize_.item);
  if (rd::Image* img = imgCharacterReward.live(); img && kind == SlotSymbol::Character && character)
    img->sprite = CharacterPicture(*character);
  // Wing numbers start at 1 and the pictures at 0, so wing 3 takes picture 2. With no picture the
  // sprite is left empty.
  if (rd::Image* img = imgWingReward.live(); img && kind == SlotSymbol::Wing)
    if (Manager* m = Manager::Existing()) img->sprite = m->GetAvatarWing(prize_.item - 1).value_or("");
  if (AnimationPopup* animation = AnimationPopup::Instance())
    animation->OpenPopup(popupRewardParent.live(), popupReward.live(), TypePopup::Scale, AnimationPopup::kTime);
}

void SlotMachine::ClosePopupReward() {
  if (AnimationPopup* animation = AnimationPopup::Instance())
    animation->ClosePopup(popupRewardParent.live(), popupReward.live(), TypePopup::Scale, AnimationPopup::kTime);
  FlyIn();
  if (isJackpot) {
    isJackpot = false;
    OfferRate();
  }
}

// Clearing the flags makes a second call pass 0 and 0, so one prize cannot fly in twice.
void SlotMachine::FlyIn() {
  FlyInPrize(isCallEffectCoin ? totalReward : 0, isCallEffectGem ? totalReward : 0);
  isCallEffectCoin = isCallEffectGem = false;
}

// After a jackpot, once a login day: the rating question, unless the player gave five stars.
void SlotMachine::OfferRate() {
  rd::PrefStore& prefs = rd::Services::Of(world()).prefs();
  if (prefs.GetInt(GameParameter::KeyStar, 0) > 4) return;
  int day = prefs.GetInt(kLoginDayKey, 0);
  // The day of the last question is kept. Asked on day 3, the player is not asked again until the
  // count reaches 4; at a count of 0 the question never comes.
  if (prefs.GetInt(GameParameter::showRateSlotMachine, 0) >= day) return;
  prefs.SetInt(GameParameter::showRateSlotMachine, day);
  if (UIMenuManager* menu = UIMenuManager::Existing()) menu->rate.ShowPopRateUs();
}

}  // namespace game
