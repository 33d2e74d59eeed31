#pragma once
// The menu's free chest: a popup offering the chest for a rewarded video or for 2000 coins, and
// the result panel of what it gave. A draw gives coins, gems, a weapon or a character; an owned
// weapon or character gives nothing but offers one second draw for another video. What the chest
// gives is in the profile and stored before the result shows (with the charge, in the same
// write, when it was paid for with coins); the counters fly in when the result panel closes.
//
// The chest keeps a stored cool-down record (when it was written, the seconds left) read when it
// opens and when the game comes back, and written when it closes, pauses or quits. Every opening
// leaves the chest ready again, so the video is always on offer.
#include <string>
#include <vector>

#include "engine/core/field_reader.h"
#include "game/rewards/chest/chest_draw.h"
#include "game/rewards/reward_screen.h"

namespace game {

class UIFreeChestManager final : public RewardScreen {
 public:
  static void Fields(UIFreeChestManager& m, rd::FieldReader& f);
  static constexpr int kPriceCoin = 2000;

  // --- state
  bool isReadyFree = false;
  int timeRemainFree = 0;   // the cool-down an opening sets
  int currentTimeFree = 0;  // seconds left in a running count-down (none runs: always ready)
  int64_t timeStartGameFree = 0;  // UTC seconds when the remainder was last worked out
  int coinReward = 0, gemReward = 0;
  bool isReOpenWeapon = false;
  bool isCallEffectCoin = false, isCallEffectGem = false;

  // --- designer data
  std::vector<int> rateOpenCharacter;  // by catalogue character position
  rd::Handle<rd::GameObject> panelEnable, panelDisable;  // the video button's ready and waiting looks
  rd::Handle<rd::GameObject> buttonOpenVideo, buttonOpenCoin, buttonClose;
  rd::Handle<rd::GameObject> panelFreeChest;  // the result panel
  rd::Handle<rd::GameObject> panelCoinReward, panelGemReward, panelItemReward;
  rd::Handle<rd::Label> textCoinReward, textGemReward;
  rd::Handle<rd::Image> imgItemReward;
  rd::Handle<rd::Label> textItemName;
  rd::Vec2 characterPictureSize{290, 290};  // a weapon's box is the catalogue's
  rd::Handle<rd::GameObject> buttonClaim, buttonReOpen, text50NewWeapon;
  rd::Handle<rd::GameObject> textOwned;          // "you own it already", beside the re-draw offer
  rd::Handle<rd::GameObject> buttonCloseResult;  // claims what is shown, or gives up the re-draw

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;
  void OnBack() override;

  void ButtonOpenChestFree();
  void ButtonOpenChestByCoin();
  void ButtonReOpen();
  void ButtonCloseFreeChest();
  void SetStateRewardFree(bool ready);

  // The last draw, for the screen and its tests.
  const ChestOutcome& lastDraw() const { return last_; }
  bool resultShown() const;

 private:
  // Draws and puts the prize in the profile, extraChange coins beside it, in one stored write.
  void OpenChest(int extraCoins);
  bool GiveItem(const ChestOutcome& outcome);
  void ShowResult(bool duplicate);
  void ShowItem(const ChestOutcome& outcome);
  void SecondDraw();
  void ReadCooldown();
  void WriteCooldown();
  int WeaponCount() const;

  ChestOutcome last_;
};

}  // namespace game
