// The end popup's buttons: doubling the coins by a video, replay, continue, home and the try
// offer. One lock covers them all: the first button that leaves the screen refuses every other,
// so a double tap or a second finger never starts two matches or pays twice.
#include "game/ingame_ui/end_screen.h"

#include "engine/core/world.h"
#include "engine/services/services.h"
#include "game/ads/orvane_constant.h"
#include "game/core/manager.h"
#include "game/core/scene_names.h"
#include "game/ingame_ui/hud_helpers.h"
#include "game/ingame_ui/ui_game_play_manager.h"
#include "game/menus/backkey_manager.h"
#include "game/menus/loading_anim.h"

namespace game {

namespace {

using hud::Click;
using hud::SetShown;
using hud::ShowRewarded;

// Seconds the loading animation gets before the fight scene replaces this one.
constexpr float kLoadDelay = 1;
// Both ends are included: the upper one is passed to Range plus one, so the levels drawn run from
// 5 to 9.
constexpr int kTryAiMin = 5, kTryAiMax = 9;

// Settled at the click and copied into the video's callback, so the payment uses the reward and
// log names of that moment.
struct DoublingOffer {
  int reward;
  const char* flow;
  const char* placement;
};

void LogClick(const std::string& what) { Orvane::Constant::LogUIInteraction("game_play", "click", what); }

}  // namespace

// The three replay buttons share one handler, which tells the cases apart by game mode rather than
// by the button pressed.
void EndScreen::WireButtons() {
  hud::OnClick(buttonX2Coin, &owner_, [this] { ButtonX2Coin(); });
  for (auto* b : {&buttonReplayStoryQuickplayWinSurvival, &buttonReplayQuickplayLose, &buttonReplayQuickplayLose2})
    hud::OnClick(*b, &owner_, [this] { ButtonReplay(); });
  hud::OnClick(buttonContinueStory, &owner_, [this] { ButtonContinueStory(); });
  hud::OnClick(buttonHomeEndGame, &owner_, [this] { owner_.ButtonHome(); });
  hud::OnClick(buttonTryCharacter, &owner_, [this] { ButtonTryCharacterAndWeapon(); });
}

// Test every other reason to refuse before calling this: a true result disables all the buttons,
// and only a failed connection check in ButtonReplay gives them back.
bool EndScreen::Lock() {
  if (locked_) return false;
  locked_ = true;
  SetButtonsInteractable(false);
  return true;
}

void EndScreen::Unlock() {
  locked_ = false;
  SetButtonsInteractable(true);
}

// Hidden buttons are included, so one that a delayed step shows after the lock is taken still
// cannot be pressed. Dead handles and objects without a Button are passed over.
void EndScreen::SetButtonsInteractable(bool interactable) {
  for (auto* o : {&buttonX2Coin, &buttonReplayStoryQuickplayWinSurvival, &buttonContinueStory, &buttonReplayQuickplayLose,
                  &buttonReplayQuickplayLose2, &buttonHomeEndGame, &buttonTryCharacter})
    if (rd::GameObject* g = o->live())
      if (rd::Button* b = g->GetComponent<rd::Button>()) b->interactable = interactable;
}

// Checks the lock without taking it, because the player stays on this screen. The same conditions
// are checked again when the video ends, as another button may have been pressed meanwhile.
void EndScreen::ButtonX2Coin() {
  Manager* m = Manager::Existing();
  if (locked_ || isWatchedX2Coin || !m) return;
  Click();
  DoublingOffer offer{coinRewardStory, isPlayerWin ? "x2coin_battle_win" : "x2_coin_battle_lose", "ra_x2coin_story_mode"};
  // Quick play changes only the placement and keeps the win or lose flow name chosen above;
  // survival and two-player replace the whole offer.
  if (m->gameMode == GameMode::QuickPlay) offer.placement = "ra_x2coin_quick_mode";
  if (m->gameMode == GameMode::Survival) offer = {coinRewardSurvival, "x2coin_end_survival", "ra_x2coin_survival_mode"};
  if (m->gameMode == GameMode::TwoPlayer) offer = {coinRewardStory, "x2coin_end_twoplayer", "ra_x2coin_2player_mode"};
  ShowRewarded([this, offer] {
    // Paid once per screen, and never after the player has left it.
    if (isWatchedX2Coin || locked_) return;
    isWatchedX2Coin = true;
    // Twice the reward, on top of what Pay already gave: 560 gains 1120, which makes the 1680
    // shown on the button.
    int gained = SaturatingAdd(offer.reward, offer.reward);
    if (Manager* mm = Manager::Existing(); mm && Manager::database) {
      Manager::database->AddCoin(gained);
      mm->SaveData();
    }
    Orvane::Constant::LogCoinFlow(offer.flow, "in", gained);
    SetShown(buttonX2Coin, false);
    // Given the gain, not the total: for 1120 the label counts from 560 to 1680.
    CallStartEffectCoin(gained);
  }, offer.placement, owner_);
  LogClick("x2_coin_endgame");
}

// A watched doubling video spares the player the full-screen ad once; the flag is then cleared, so
// the next call shows one again.
void EndScreen::ActionShowAds() {
  if (!isWatchedX2Coin) {
    if (Manager::hooks.showFullAds) Manager::hooks.showFullAds("end_game");
    if (Manager::hooks.loadFullAds) Manager::hooks.loadFullAds("end_game");
  }
  isWatchedX2Coin = false;
}

void EndScreen::LoadFightAfter(float seconds) {
  After(seconds, [this] { owner_.world().LoadScene(kGamePlayScene); });
}

// The matchmaking overlay starts the match itself once its search is staged; without it the next
// match loads at once.
void EndScreen::StartMatchmaking() {
  LoadingAnim* loading = LoadingAnim::Existing();
  if (loading) loading->CallStartLoadingOnline();
  else owner_.world().LoadScene(kGamePlayScene);
}

void EndScreen::ButtonReplay() {
  Manager* m = Manager::Existing();
  // Lock comes last in the test, so a refusal for either earlier reason leaves the buttons usable.
  if (oneClickButtonOnlineMode || !m || !Lock()) return;
  oneClickButtonOnlineMode = true;
  BackKeyManager* keys = BackKeyManager::Instance();
  keys->ChangeCurrentPopup(CurrentPopup::Ingame);
  keys->isClickButtonEndGame = true;
  Click();
  for (auto* b : {&buttonContinueStory, &buttonReplayStoryQuickplayWinSurvival, &buttonReplayQuickplayLose}) SetShown(*b, false);
  switch (m->gameMode) {
    case GameMode::Story:
    case GameMode::TwoPlayer:
      // Match state is reset before the loading animation starts, and the scene follows kLoadDelay
      // later; survival below loads its scene at once.
      m->ResetStory();
      if (LoadingAnim* loading = LoadingAnim::Existing()) loading->CallStartLoading();
      LoadFightAfter(kLoadDelay);
      LogClick(m->gameMode == GameMode::Story ? "replay_story_mode" : "replay_2player_mode");
      break;
    case GameMode::Survival:
      m->ResetStory();
      owner_.world().LoadScene(kGamePlayScene);
      LogClick("replay_survival_mode");
      break;
    case GameMode::QuickPlay:
      // Only quick play asks for a connection first. The new rival is drawn and the search started
      // in the success branch, so a failed check leaves the match state alone.
      m->CheckInternet(
          [this, m] {
            m->ResetStory();
            m->RandomIdEnemy();
            StartMatchmaking();
            LogClick("replay_quick_mode");
          },
          [this, m] {
            m->ShowMessage("No internet connection!");
            // Both guards taken at the top must be released, or replay would stay refused after
            // the message.
            oneClickButtonOnlineMode = false;
            Unlock();
            // Brings back the buttons hidden above, chosen by the same result as when the popup
            // opened.
            isPlayerWin ? ShowButtonReplay() : ShowButtonReplayQuickplayLose();
          });
      break;
  }
  ActionShowAds();
}

// Quick play goes on to a new fight behind the loading animation, while story returns to the story
// scene at once, with the back key set for a menu instead of a fight.
void EndScreen::ButtonContinueStory() {
  Manager* m = Manager::Existing();
  if (!m || !Lock()) return;
  BackKeyManager* keys = BackKeyManager::Instance();
  keys->isClickButtonEndGame = true;
  Click();
  for (auto* b : {&buttonContinueStory, &buttonReplayStoryQuickplayWinSurvival, &buttonReplayQuickplayLose}) SetShown(*b, false);
  if (m->gameMode == GameMode::QuickPlay) {
    keys->ChangeCurrentPopup(CurrentPopup::Ingame);
    m->ResetStory();
    m->RandomIdEnemy();
    if (LoadingAnim* loading = LoadingAnim::Existing()) loading->CallStartLoading();
    LoadFightAfter(kLoadDelay);
    LogClick("replay_quick_mode");
  } else if (m->gameMode == GameMode::Story) {
    m->ResetStory();
    keys->ChangeCurrentPopup(CurrentPopup::Menu);
    owner_.world().LoadScene(kStoryScene);
    LogClick("replay_story_mode");
  }
  ActionShowAds();
}

void EndScreen::ButtonTryCharacterAndWeapon() {
  if (locked_) return;
  Click();
  // The lock is taken only when the reward arrives, so a video that pays nothing leaves every end
  // button working.
  ShowRewarded([this] {
    Manager* m = Manager::Existing();
    if (!m || !Lock()) return;
    m->isTryCharacter = true;
    // Copied first, while idCurEnemyStory still names the fighter just fought; the reset and the
    // new draw come after.
    m->idTempCharacter = m->idCurEnemyStory;
    m->isTryCharacter1 = true;
    m->isTryWeapon = true;
    // Weapon ids run one above list positions: index 4 becomes id 5.
    m->idTempWeapon = indexWeaponEnemy + 1;
    m->isTryPlayer1 = true;
    m->gameMode = GameMode::QuickPlay;
    m->ResetStory();
    if (Manager::hooks.setMatchAiLevel)
      Manager::hooks.setMatchAiLevel(rd::Services::Of(owner_.world()).Stream("try offer").Range(kTryAiMin, kTryAiMax + 1));
    m->RandomIdEnemy();
    BackKeyManager::Instance()->isClickButtonEndGame = true;
    StartMatchmaking();
  }, "ra_try_character_weapon_ingame", owner_);
}

}  // namespace game
