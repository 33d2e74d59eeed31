#pragma once
// The fight scene's interface controller, one for every mode: the top bar (portraits, names and
// won-round markers), the second player's stick, the first-run choice of control scheme, the
// pause popup with its music switch, and the end of the loading overlay. Pausing stops only the
// game clock (the world's time scale); the match state in Manager is left alone.
#include "engine/core/singleton.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/ingame_ui/effect_up_score.h"
#include "game/duel/player_direction.h"

namespace game {

class UIGamePlayManager final : public rd::Singleton<UIGamePlayManager> {
 public:
  static constexpr float kHidePauseTime = 0.25f;
  static constexpr float kDimmedAlpha = 0.3f;  // the music switch's half that is not in force
  static constexpr const char* kNameKey = "fb_name";
  static constexpr const char* kAutoLoginKey = "auto_login";

  // --- the top bar
  rd::Handle<rd::GameObject> uiTopStoryMode;
  rd::Handle<rd::Image> avaPlayer, avaEnemy;          // pictures (quick play)
  rd::Handle<rd::Image> spritePlayer, spriteEnermy;   // character portraits (story, two players)
  rd::Handle<rd::Label> textNamePlayer1, textNamePlayer2;
  rd::Handle<rd::GameObject> imgBoPlayer, imgBoEnemy;
  rd::Handle<rd::GameObject> joystick2;
  rd::Handle<rd::GameObject> selectControl;
  rd::Handle<PlayerDirection> playerDir1;
  rd::Handle<rd::GameObject> popupEndRoundSurvival;

  // --- the pause popup
  rd::Handle<rd::Image> buttonMusicOn, buttonMusicOff;
  rd::Handle<rd::GameObject> poupPause, contentPopupPause;
  // The buttons, wired to the operations below at start.
  rd::Handle<rd::Button> buttonPause, buttonResume, buttonHome;
  rd::Handle<rd::Button> buttonOneHand, buttonTwoHand;

  // --- the reward counters of the end popups
  rd::Handle<EffectUpScore> textCoinReward, textGem;
  rd::Handle<rd::GameObject> posEndCoin, posEndGem;  // the counters' icons, pulsed on arrival

  bool checkAnimLoading = false;

  void OnEnable() override;
  void Start() override;
  void Update() override;

  void ButtonSelectControl(bool isOneHand);
  void ButtonPause();
  void ButtonResum();
  void HidePopupPause();
  void ButtonHome();
  void ButtonMusicOn();
  void ButtonMusicOff();
  void SetupTextMusicSetting();

  void CallStartEffectCoinDefault(int point);
  void CallStartEffectCoin(int point);
  void CallStartEffectGemSplash(int gem);
  void ScaleIconCoin();
  void ScaleIconGem();
  void GetGemWatchAdsInter();
  void GetGemWatchAdsRewarded();

 private:
  void SetupTopBar();
  void SetupQuickPlayPortraits();
  void SetupCharacterPortraits();
  void SetupRoundMarkers();
  void CountMatch();
  void WireButtons();
  void RegisterBackActions();
  void SetMusicMute(bool muted);
  void EndLoadingOverlay();
  void SetTimeScale(float scale);
  bool CanPause() const;
  void PulseIcon(const rd::Handle<rd::GameObject>& icon);
  void AddGems(int gem);

  rd::TaskId pendingHide_ = 0;
  bool paused_ = false;
};

}  // namespace game
