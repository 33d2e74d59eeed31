#pragma once
// The fight scene's interface controller, one for every mode: the top bar (portraits, names and
// won-round markers), the second player's stick, the first-run choice of control scheme, the end
// of the loading overlay, and the end of a round and of a match: the round's coins and big result
// text, the end camera, the end popups with their doubling video, replay, continue, home and try
// buttons. The pause popup, the revival offer and the rating prompts are screens of their own
// (pause_screen.h, revival_offer.h, end_rate_prompts.h) that it owns. Pausing stops only the game
// clock (the world's time scale); the match state in Manager is left alone. Every timed step of
// the end flow belongs to this controller, so it ends with the fight scene.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/sequence.h"
#include "engine/core/singleton.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/ingame_ui/effect_up_score.h"
#include "game/ingame_ui/end_rate_prompts.h"
#include "game/ingame_ui/pause_screen.h"
#include "game/ingame_ui/revival_offer.h"
#include "game/ingame_ui/rate_schedule.h"
#include "game/core/match_screens.h"
#include "game/duel/fighter_health_bar.h"
#include "game/duel/duel_camera.h"
#include "game/duel/player_direction.h"
#include "engine/core/field_reader.h"

namespace game {

class Manager;

class UIGamePlayManager final : public rd::Singleton<UIGamePlayManager>, public MatchScreens {
 public:
  static void Fields(UIGamePlayManager& u, rd::FieldReader& f);  // its designer fields
  static constexpr const char* kNameKey = "fb_name";
  static constexpr const char* kAutoLoginKey = "auto_login";

  // --- the top bar
  rd::Handle<rd::GameObject> uiTopStoryMode;
  rd::Handle<rd::Image> avaPlayer, avaEnemy;          // pictures (quick play)
  rd::Handle<rd::Image> flagEnemy;                     // the online opponent's flag (quick play)
  rd::Handle<rd::Image> spritePlayer, spriteEnemy;    // character portraits (story, two players)
  rd::Handle<rd::Label> textNamePlayer1, textNamePlayer2;
  rd::Handle<rd::GameObject> imgBoPlayer, imgBoEnemy;
  rd::Handle<rd::GameObject> joystick2;
  rd::Handle<rd::GameObject> selectControl;
  rd::Handle<PlayerDirection> playerDir1;
  rd::Handle<rd::GameObject> popupEndRoundSurvival;

  // The first-run control choice's buttons, wired at start.
  rd::Handle<rd::Button> buttonOneHand, buttonTwoHand;

  // --- the reward counters of the end popups and their fly-in icons
  rd::Handle<EffectUpScore> textCoinReward, textGem;
  rd::Handle<rd::GameObject> posEndCoin, posEndGem;  // the counters' icons, pulsed on arrival
  rd::Handle<rd::GameObject> posStartEffectCoin;     // where the doubled coins fly from
  std::vector<rd::Handle<rd::GameObject>> listEffectCoin, listEffectGem;

  bool checkAnimLoading = false;

  // --- the end of a round and of a match
  rd::Handle<rd::GameObject> uiEndGame, imgBGWin, imgBGLose, imgBoPlayer2, imgBoEnemy2;
  rd::Handle<rd::GameObject> textWinEndGame, textLoseEndGame;
  rd::Handle<rd::Label> textScore, textX2CoinInButton;
  rd::Handle<rd::GameObject> buttonX2Coin, buttonReplayStoryQuickplayWinSurvival, buttonContinueStory,
      buttonReplayQuickplayLose, buttonReplayQuickplayLose2, buttonHomeEndGame, buttonTryCharacter;
  rd::Handle<rd::Image> imgTryCharacter;  // the rival's portrait on the try offer
  std::vector<rd::Handle<rd::GameObject>> listUIDisableEndGameStory;
  rd::Handle<FighterHealthBar> hpPlayer, hpEnemy;
  rd::Handle<DuelCamera> mainCam;
  int coinRewardStory = 0;
  int coinRewardSurvival = 0;
  float coinFactorSurvivalWin = 1;
  bool isPlayerWin = false;
  bool isWatchedX2Coin = false;
  bool oneClickButtonOnlineMode = false;
  int indexWeaponEnemy = -1;  // the weapon chooser's pick for the opponent, read at start

  // --- the screens of their own
  PauseScreen pause{*this};
  RevivalOffer revival{*this};
  EndRatePrompts rate{*this};

  // Binds itself as the world's MatchScreens while it lives.
  void Awake() override;
  void OnDestroy() override;
  void OnEnable() override;
  void Start() override;
  void Update() override;

  void ButtonSelectControl(bool isOneHand);
  // From the pause popup, or as one of the end popup's buttons under its lock.
  void ButtonHome();

  void CallStartEffectCoinDefault(int point);
  void CallStartEffectCoin(int point);
  void CallStartEffectGemSplash(int gem);
  void ScaleIconCoin();
  void ScaleIconGem();
  void GetGemWatchAdsInter();
  void GetGemWatchAdsRewarded();

  // --- end of a round and of a match
  void CalculateTotalCoinReward(bool isPlayerWin) override;
  void ShowTextWinLose(bool isWin) override;
  // The end-of-match sequence: camera zoom after 2 s, the end popup 1.5 s later.
  void ShowPopUpWinAfter() override;
  void ProcessCameraEndGame(bool isPlayerWin);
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
  // Set by the first end button that leaves the screen; every end button is refused after it.
  bool endScreenLocked() const { return endLocked_; }

  // The revival offer; score -1: a story match (the survival score is left alone).
  void ShowCountDownSurvival(int score) override { revival.Show(score); }

  // --- the rating prompts
  void ShowPopupRateGift() { rate.ShowPopupRateGift(); }
  void ShowPopupRate() { rate.ShowPopupRate(); }
  void Rate_Star(int index) { rate.Rate_Star(index); }
  void ClosePopRate() { rate.ClosePopRate(); }
  void ClosePopupRateGift() { rate.ClosePopupRateGift(); }

 private:
  void FindFightParts();
  void SetupTopBar();
  void SetupQuickPlayPortraits();
  void SetupCharacterPortraits();
  void SetupRoundMarkers();
  void CountMatch();
  void WireButtons();
  void RegisterBackActions();
  void EndLoadingOverlay();
  void SetTimeScale(float scale);
  bool CanPause() const;
  void PulseIcon(const rd::Handle<rd::GameObject>& icon);
  void AddGems(int gem);
  void FlyIcons(const std::vector<rd::Handle<rd::GameObject>>& icons, const std::function<rd::Vec2()>& start,
                float spread, const rd::Handle<rd::GameObject>& end, bool pulseOnArrival);
  void WireEndButtons();
  void ReadWeaponChooser();
  void ShowEndPopup();
  Manager* OpenMatchEnd(bool isWin);
  void ResetEndButtons();
  void ShowResult(bool winLook, bool playerMark);
  void PayEndScreen(int coins, int shownScore, int shownEnemy);
  void FinishEndScreen(bool isWin, int reportedValue);
  void ScheduleRating(bool isWin);
  void OpenScheduledRating();
  void SetEndButtonsInteractable(bool interactable);
  bool LockEndScreen();
  void UnlockEndScreen();
  void LoadFightAfter(float seconds);
  void StartMatchmaking();
  rd::Sequence PopUpWinAfter();

  bool endLocked_ = false;
  RatePrompt scheduledRating_ = RatePrompt::None;
};

}  // namespace game
