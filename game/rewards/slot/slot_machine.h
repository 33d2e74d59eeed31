#pragma once
// The menu's slot machine: three reels spun for 2000 coins or a rewarded video. The outcome is
// decided, paid into the profile and stored at the press (with the charge, in the same write);
// the reels then spin one after another and stop on its symbols, and the prize popup shows what
// was won. Closing the machine, leaving the menu or quitting mid-spin loses nothing. The first
// spin ever is three coins. Every third coin spin offers an interstitial when reel 1 stops.
#include <array>
#include <vector>

#include "engine/core/field_reader.h"
#include "engine/core/tween.h"
#include "game/rewards/reward_screen.h"
#include "game/rewards/slot/reel_strip.h"
#include "game/rewards/slot/slot_spin.h"

namespace game {

class SlotMachine final : public RewardScreen {
 public:
  static void Fields(SlotMachine& m, rd::FieldReader& f);
  static constexpr float kReelGap = 0.25f;     // between two reels starting
  static constexpr float kReelTime = 5.f;      // one reel's spin
  static constexpr float kTurns = 12.f;        // whole turns before the stop
  static constexpr float kButtonLock = 6.f;    // the spin buttons rest after a press
  static constexpr int kForcedAdEvery = 3;     // coin spins

  // --- the current spin
  SlotLines lines{};
  int totalReward = 0;
  bool isJackpot = false;  // three equal symbols
  bool isCallEffectCoin = false, isCallEffectGem = false;
  int countForceAds = 0;

  // --- designer data
  std::vector<rd::Handle<ReelStrip>> lineRunning;
  rd::Handle<rd::GameObject> buttonCoin, buttonAds, buttonClose;
  rd::Handle<rd::Label> textPrice;
  rd::Handle<rd::GameObject> popupRewardParent, popupReward;
  rd::Handle<rd::Label> textRewardTitle;
  rd::Handle<rd::GameObject> panelCoinReward, panelGemReward, panelWeaponReward, panelCharacterReward, panelWingReward;
  rd::Handle<rd::Label> txtCoinReward, txtGemReward;
  rd::Handle<rd::Image> imgWeaponReward, imgCharacterReward, imgWingReward;
  rd::Handle<rd::GameObject> buttonClaim;

  void Awake() override;
  void OnBack() override;

  void OpenSlotMachine();
  void CloseSlotMachine();
  void ButtonCoin();
  void ButtonAds();
  void ClosePopupReward();
  void Setup();
  void SetupButton(bool active);

  bool spinning() const { return spinning_; }
  const SlotPrize& prize() const { return prize_; }

 protected:
  void OnOpened() override;
  void LeaveForFreeCoins() override;

 private:
  // Decides the spin, pays it with extraCoins beside it in one stored write, then spins the reels.
  void CallStart(bool video, int extraCoins);
  void Pay(const SlotPrize& prize);
  void SpinReels();
  void ReelStopped(size_t reel);
  void ShowReward();
  void FlyIn();
  void OfferRate();

  bool spinning_ = false;
  SlotPrize prize_;
  std::array<rd::TweenId, 3> reelTweens_{};
  rd::TaskId unlockButtons_ = 0;
};

}  // namespace game
