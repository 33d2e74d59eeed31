// The manager's part in the flow of a match: round ends, the next round, leaving a match.
#include "engine/core/world.h"
#include "engine/services/services.h"
#include "game/core/constant.h"
#include "game/core/manager.h"
#include "game/core/match_screens.h"
#include "game/core/scene_names.h"

namespace game {

namespace {
constexpr float kNextRoundDelay = 2.f;
constexpr float kTutorialEndDelay = 2.5f;
}  // namespace

rd::Sequence Manager::LoadScene(std::string sceneName, float timeWait) {
  co_await rd::Seconds(timeWait);
  // The player may have left the fight, or asked for another scene, while we waited.
  if (world().activeScene() != kGamePlayScene || !world().pendingScene().empty()) co_return;
  world().LoadScene(sceneName);
  if (database && database->isFirstTut) {
    if (hooks.showFullAds) hooks.showFullAds(Constant::ADS_MIDDLE_ROUND);
    if (hooks.loadFullAds) hooks.loadFullAds(Constant::ADS_MIDDLE_ROUND);
  }
}

void Manager::LoadMenu() {
  ClearTryOnce();
  world().LoadScene(kMenuScene);
}

void Manager::ClearTryOnce() {
  if (isTryWeapon && database && hooks.setMatchWeapon) {
    hooks.setMatchWeapon(1, database->idWeaponGameplay);
    if (gameMode == GameMode::TwoPlayer && !isTryPlayer1) hooks.setMatchWeapon(2, database->idWeaponGameplay2);
  }
  isTryWeapon = false;
  isTryPlayer1 = false;
  isTryCharacter = false;
  isTryCharacter1 = false;
}

void Manager::EndStoryMode(bool isPlayerWin) {
  if (gameState != GameState::Playing) return;  // a round is decided once
  gameState = GameState::EndGame;
  if (gameMode == GameMode::Survival) return;
  bool wouldLoseMatch = !isPlayerWin && enemyBo == 1;
  // Without a screen to offer it, the revival is refused and the lost round counts.
  MatchScreens* screens = world().context().Get<MatchScreens>();
  if (gameMode == GameMode::Story && wouldLoseMatch && !isRevivalStoryOnce && screens) {
    screens->ShowCountDownSurvival(-1);
    return;
  }
  ActionWhenEndRound(isPlayerWin);
}

void Manager::ActionWhenEndRound(bool isPlayerWin) {
  curBo += 1;
  (isPlayerWin ? playerBo : enemyBo) += 1;
  if (playerBo == 2 || enemyBo == 2) {
    ClearTryOnce();
    if (MatchScreens* screens = world().context().Get<MatchScreens>()) screens->ShowPopUpWinAfter();
    else if (hooks.noEndScreen) hooks.noEndScreen();
    if (gameMode == GameMode::Story && playerBo == 2 && hooks.winStory) hooks.winStory();
  } else if (database && database->isFirstTut) {
    StartSequence(LoadScene(kGamePlayScene, kNextRoundDelay));
  } else {
    Invoke(kTutorialEndDelay, [this] { LoadMenu(); });
  }
  if (MatchScreens* screens = world().context().Get<MatchScreens>()) {
    screens->CalculateTotalCoinReward(isPlayerWin);
    screens->ShowTextWinLose(isPlayerWin);
  }
}

void Manager::ResetStory() {
  curBo = playerBo = enemyBo = 0;
  totalCurCoinReward = 0;
  isRevivalStoryOnce = false;
}

void Manager::RandomIdEnemy() {
  const auto& ids = setting.listIdCharacter;
  if (!ids.empty()) idCurEnemyStory = ids[rd::Services::Of(world()).random().Range(0, static_cast<int>(ids.size()))];
  if (hooks.refreshLoadingSkins) hooks.refreshLoadingSkins();
}

std::string Manager::CharacterOfPlayer1() const {
  if (isTryCharacter && isTryCharacter1) return idTempCharacter;
  return database ? database->idCharacter : std::string();
}

// In a two-player match player 2 fights as a character they own, or the one they are trying: a
// stored pick that is locked (left over from an old profile or another mode) gives way to the
// default character.
std::string Manager::CharacterOfPlayer2() const {
  if (gameMode != GameMode::TwoPlayer) return idCurEnemyStory;
  if (isTryCharacter && !isTryCharacter1) return idTempCharacter;
  if (!database) return std::string();
  const CharacterDB* own = database->characters.Find(database->idCharacter2);
  return own && own->isUnlock ? database->idCharacter2 : setting.idCharacterDefault;
}

}  // namespace game
