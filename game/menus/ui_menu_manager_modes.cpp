// The mode buttons. One lock covers them all: the first tap that starts a match (or a scene
// change) wins, later taps are ignored until the menu is built again or the start is refused.
#include "engine/core/world.h"
#include "engine/services/services.h"
#include "game/ads/orvane_constant.h"
#include "game/core/manager.h"
#include "game/core/scene_names.h"
#include "game/duel/game_manager.h"
#include "game/menus/compact_view.h"
#include "game/menus/loading_anim.h"
#include "game/menus/ui_menu_manager.h"

namespace game {

namespace {

// Turns taps on the mode buttons into a match or a scene change. A starting button takes the lock
// first; those that start a match then have PrepareMatch set the mode on the Manager before the
// loading animation or the GameManager takes over. Online quick play differs in that its start
// waits in a callback for the internet check. The show and close buttons only click and log,
// without touching the lock.
constexpr int kQuickPlayLowestLevel = 5, kQuickPlayHighestLevel = 9;

// Without a Manager this does nothing, and the caller still carries on.
void PrepareMatch(GameMode mode) {
  Manager* manager = Manager::Existing();
  if (!manager) return;
  manager->gameMode = mode;
  manager->ResetStory();
}

}  // namespace

// Tests and takes the lock in one step; a caller that gets false must return before any click, log
// or start.
bool UIMenuManager::LockModes() {
  if (oneClickButtonOnlineMode) return false;
  oneClickButtonOnlineMode = true;
  return true;
}

void UIMenuManager::UnlockModes() { oneClickButtonOnlineMode = false; }

void UIMenuManager::ButtonShowStoryMode() {
  if (!LockModes()) return;
  Click(false);
  Log("click", "show_story_mode");
  world().LoadScene(kStoryScene);
}

void UIMenuManager::ButtonQuickPlayMode() {
  if (!LockModes()) return;
  Click(false);
  Manager* manager = Manager::Existing();
  // No check can run without a Manager, so the lock goes back at once; otherwise every mode button
  // would stay dead.
  if (!manager) return UnlockModes();
  // The lock stays held until one of the two callbacks runs, so a second tap cannot start a second
  // check.
  manager->CheckInternet(
      [this] {
        Log("click", "quick_mode");
        PrepareMatch(GameMode::QuickPlay);
        // The upper bound is taken as exclusive, hence the + 1: Range(5, 10) gives levels 5 to 9.
        int level = rd::Services::Of(world()).random().Range(kQuickPlayLowestLevel, kQuickPlayHighestLevel + 1);
        if (GameManager* config = GameManager::Existing()) config->AiLevel = level;
        if (Manager* m = Manager::Existing()) m->RandomIdEnemy();
        LoadingAnim::Instance()->CallStartLoadingOnline();
      },
      [this] {
        ShowPopupNoInternet();
        UnlockModes();
      });
}

void UIMenuManager::ButtonMultiplayMode() {
  if (!LockModes()) return;
  Log("click", "2player_mode");
  PrepareMatch(GameMode::TwoPlayer);
  LoadingAnim::Instance()->CallStartLoading();
  if (GameManager* config = GameManager::Existing()) config->OnMultiplayClick();
}

void UIMenuManager::ButtonOfflineQuickPlay() {
  if (!LockModes()) return;
  Click(false);
  PrepareMatch(GameMode::QuickPlay);
  if (GameManager* config = GameManager::Existing()) config->AiLevel = CompactView::kOfflineAiLevel;
  LoadingAnim::Instance()->CallStartLoading();
  if (GameManager* config = GameManager::Existing()) config->OnSinglePlayClick();
  Log("click", "quick_mode");
}

void UIMenuManager::ButtonSurvivalMode() {
  if (!LockModes()) return;
  Log("click", "survival_mode");
  PrepareMatch(GameMode::Survival);
  if (GameManager* config = GameManager::Existing()) config->OnSurvivalClick();
}

void UIMenuManager::ButtonShowSurvivalMode() {
  Click(false);
  Log("click", "show_survival_mode");
}

void UIMenuManager::ButtonCloseSurvivalMode() {
  Click(true);
  Log("click", "close_survival_mode");
}

void UIMenuManager::ButtonShow2PlayerMode() {
  Click(false);
  Log("click", "show_2player_mode");
}

void UIMenuManager::ButtonClose2PlayerMode() {
  Click(true);
  Log("click", "close_2player_mode");
}

}  // namespace game
