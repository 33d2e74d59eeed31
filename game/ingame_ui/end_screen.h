#pragma once
// The end popup of a match, one screen of the fight's interface: the result look of every mode,
// the coins paid and counted up with their icons flying in, the score, the doubling video and the
// end buttons (replay, continue, home, the try offer) shown a moment later, all under one lock.
// Its scene objects are designer fields of the interface's component, under the names the prefab
// gives them.
#include <functional>
#include <vector>

#include "engine/core/field_reader.h"
#include "engine/core/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/ingame_ui/effect_up_score.h"
#include "game/ingame_ui/rate_schedule.h"

namespace game {

class Manager;
class UIGamePlayManager;

class EndScreen {
 public:
  // owner: the interface, whose clock times the buttons and the fly-ins and whose end cancels them.
  explicit EndScreen(UIGamePlayManager& owner) : owner_(owner) {}
  EndScreen(const EndScreen&) = delete;
  EndScreen& operator=(const EndScreen&) = delete;

  static void Fields(EndScreen& e, rd::FieldReader& f);

  // --- the reward counters and their fly-in icons
  rd::Handle<EffectUpScore> textCoinReward, textGem;
  rd::Handle<rd::GameObject> posEndCoin, posEndGem;  // the counters' icons, pulsed on arrival
  rd::Handle<rd::GameObject> posStartEffectCoin;     // where the doubled coins fly from
  std::vector<rd::Handle<rd::GameObject>> listEffectCoin, listEffectGem;

  // --- the popup
  rd::Handle<rd::GameObject> uiEndGame, imgBGWin, imgBGLose, imgBoPlayer2, imgBoEnemy2;
  rd::Handle<rd::Label> textScore, textX2CoinInButton;
  rd::Handle<rd::GameObject> buttonX2Coin, buttonReplayStoryQuickplayWinSurvival, buttonContinueStory,
      buttonReplayQuickplayLose, buttonReplayQuickplayLose2, buttonHomeEndGame, buttonTryCharacter;
  rd::Handle<rd::Image> imgTryCharacter;  // the rival's portrait on the try offer
  int coinRewardStory = 0;
  int coinRewardSurvival = 0;
  float coinFactorSurvivalWin = 1;
  bool isPlayerWin = false;
  bool isWatchedX2Coin = false;
  bool oneClickButtonOnlineMode = false;
  int indexWeaponEnemy = -1;  // the weapon chooser's pick for the opponent, read at the popup

  // Connects the popup's buttons (home goes through the interface's way home).
  void WireButtons();

  void ShowEndGameStoryMode(bool isWin);
  void ShowEndGameMultiplayerMode(bool isWin);
  void ShowEndGameSurvivalMode();
  void ShowButtonReplay();
  void ShowButtonContinue();
  void ShowButtonReplayQuickplayLose();
  void ButtonX2Coin();
  void ButtonReplay();
  void ButtonContinueStory();
  void ButtonTryCharacterAndWeapon();
  void ActionShowAds();

  void CallStartEffectCoinDefault(int point);
  void CallStartEffectCoin(int point);
  void CallStartEffectGemSplash(int gem);
  void ScaleIconCoin();
  void ScaleIconGem();
  void GetGemWatchAdsInter();
  void GetGemWatchAdsRewarded();

  bool Shown() const;
  // Taken by the first end button that leaves the screen; every end button is refused after it.
  // False when it was taken already.
  bool Lock();
  bool locked() const { return locked_; }

 private:
  // A step on the interface's clock, dropped with the fight scene.
  void After(float delay, std::function<void()> fn);
  void ShowPopup();
  void ReadWeaponChooser();
  Manager* OpenMatchEnd(bool isWin);
  void ResetButtons();
  void ShowResult(bool winLook, bool playerMark);
  void Pay(int coins, int shownScore, int shownEnemy);
  void Finish(bool isWin, int reportedValue);
  void ScheduleRating(bool isWin);
  void OpenScheduledRating();
  void SetButtonsInteractable(bool interactable);
  void Unlock();
  void LoadFightAfter(float seconds);
  void StartMatchmaking();
  void PulseIcon(const rd::Handle<rd::GameObject>& icon);
  void AddGems(int gem);
  void FlyIcons(const std::vector<rd::Handle<rd::GameObject>>& icons, const std::function<rd::Vec2()>& start,
                float spread, const rd::Handle<rd::GameObject>& end, bool pulseOnArrival);

  UIGamePlayManager& owner_;
  bool locked_ = false;
  RatePrompt scheduledRating_ = RatePrompt::None;
};

}  // namespace game
