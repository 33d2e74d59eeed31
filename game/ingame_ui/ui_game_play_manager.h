#pragma once
// The fight scene's interface controller, one for every mode: the top bar (portraits, names and
// won-round markers), the second player's stick, the first-run choice of control scheme, the end
// of the loading overlay, and the end of a round and of a match: the round's coins and big result
// text, the end camera and the way home. The end popup, the pause popup, the revival offer and the
// rating prompts are screens of their own (end_screen.h, pause_screen.h, revival_offer.h,
// end_rate_prompts.h) that it owns. Pausing stops only the game clock (the world's time scale);
// the match state in Manager is left alone. Every timed step of the end flow, the screens' own
// included, runs on this controller's clock, so it ends with the fight scene.
#include <vector>

#include "engine/core/sequence.h"
#include "engine/core/singleton.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/ingame_ui/end_rate_prompts.h"
#include "game/ingame_ui/end_screen.h"
#include "game/ingame_ui/pause_screen.h"
#include "game/ingame_ui/revival_offer.h"
#include "game/core/match_screens.h"
#include "game/duel/fighter_health_bar.h"
#include "game/duel/duel_camera.h"
#include "game/duel/player_direction.h"
#include "engine/core/field_reader.h"

namespace game {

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

  bool checkAnimLoading = false;

  // --- the end of a round: the big result text, what the end camera hides, the bars it reads
  rd::Handle<rd::GameObject> textWinEndGame, textLoseEndGame;
  std::vector<rd::Handle<rd::GameObject>> listUIDisableEndGameStory;
  rd::Handle<FighterHealthBar> hpPlayer, hpEnemy;
  rd::Handle<DuelCamera> mainCam;

  // --- the screens of their own
  EndScreen end{*this};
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

  // --- end of a round and of a match
  void CalculateTotalCoinReward(bool isPlayerWin) override;
  void ShowTextWinLose(bool isWin) override;
  // The end-of-match sequence: camera zoom after 2 s, the end popup 1.5 s later.
  void ShowPopUpWinAfter() override;
  void ProcessCameraEndGame(bool isPlayerWin);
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
  rd::Sequence PopUpWinAfter();
};

}  // namespace game
