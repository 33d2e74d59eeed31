// The end of a round and the way into the end popup: the round's coins, the big result text, and
// the end-of-match sequence with its camera zoom. The sequence runs on this controller, so a
// player who leaves the fight during either wait ends it with the scene.
#include "engine/core/tween.h"
#include "engine/core/world.h"
#include "game/core/manager.h"
#include "game/ingame_ui/hud_helpers.h"
#include "game/ingame_ui/result_texts.h"
#include "game/ingame_ui/round_coins.h"
#include "game/ingame_ui/ui_game_play_manager.h"

namespace game {

namespace {
constexpr float kTextTime = 0.4f;
constexpr float kCameraWait = 2;
constexpr float kPopupWait = 1.5f;

float HpOf(const rd::Handle<FighterHealthBar>& bar) {
  FighterHealthBar* b = bar.live();
  return b ? b->Hp : 0;
}
}  // namespace

void UIGamePlayManager::CalculateTotalCoinReward(bool isPlayerWin) {
  Manager* m = Manager::Existing();
  if (!m) return;
  m->totalCurCoinReward =
      SaturatingAdd(m->totalCurCoinReward, RoundCoins(isPlayerWin, HpOf(hpPlayer), HpOf(hpEnemy), m->GetScoreStory()));
}

// Two players: someone won the round, and the text names who.
void UIGamePlayManager::ShowTextWinLose(bool isWin) {
  GameMode mode = hud::Mode();
  bool twoPlayers = mode == GameMode::TwoPlayer;
  rd::GameObject* text = (isWin || twoPlayers ? textWinEndGame : textLoseEndGame).live();
  if (!text) return;
  ShowStringOn(text, RoundResultKey(mode, isWin));
  text->transform.SetLocalScale({0, 0});
  text->SetActive(true);
  rd::TweenOptions elastic;
  elastic.ease = rd::Ease::kInOutElastic;
  world().tweens().Scale(text, {1, 1}, kTextTime, elastic);
}

void UIGamePlayManager::ShowPopUpWinAfter() { StartSequence(PopUpWinAfter()); }

// A scene load asked for during a wait (home, a revival reload) wins over the popup.
rd::Sequence UIGamePlayManager::PopUpWinAfter() {
  co_await rd::Seconds(kCameraWait);
  if (!world().pendingScene().empty()) co_return;
  Manager* m = Manager::Existing();
  if (!m) co_return;
  bool won = m->playerBo == 2;
  ProcessCameraEndGame(won);
  co_await rd::Seconds(kPopupWait);
  m = Manager::Existing();
  if (!m || !world().pendingScene().empty()) co_return;
  if (m->gameMode == GameMode::TwoPlayer) {
    end.ShowEndGameMultiplayerMode(won);
  } else {
    end.ShowEndGameStoryMode(won);
  }
}

void UIGamePlayManager::ProcessCameraEndGame(bool isPlayerWin) {
  if (Manager* m = Manager::Existing()) m->gameState = GameState::EndGame;
  for (const auto& o : listUIDisableEndGameStory) hud::SetShown(o, false);
  if (DuelCamera* cam = mainCam.live()) cam->ZoomCamera(hud::Mode() == GameMode::Survival || isPlayerWin);
}

}  // namespace game
