#include "game/ingame_ui/ingame_ui_install.h"

#include "game/core/manager.h"
#include "game/ingame_ui/ui_game_play_manager.h"

namespace game {

namespace {

// The controller of the fight on screen; none between scenes or outside a fight.
UIGamePlayManager* Hud() { return UIGamePlayManager::Existing(); }

}  // namespace

void InstallInGameUi() {
  ManagerHooks& hooks = Manager::hooks;
  hooks.caculateTotalCoinReward = [](bool won) {
    if (UIGamePlayManager* h = Hud()) h->CaculateTotalCoinReward(won);
  };
  hooks.showTextWinLose = [](bool won) {
    if (UIGamePlayManager* h = Hud()) h->ShowTextWinLose(won);
  };
  hooks.showPopUpWinAfter = [] {
    if (UIGamePlayManager* h = Hud()) h->ShowPopUpWinAfter();
  };
  barre::survivalHooks.showCountDownSurvival = [](int score) {
    if (UIGamePlayManager* h = Hud()) h->ShowCountDownSurvival(score);
  };
  // Without an interface to offer it, the revival is refused and the lost round counts.
  hooks.showRevivalCountdown = [] {
    if (UIGamePlayManager* h = Hud()) h->ShowCountDownSurvival(-1);
    else if (Manager* m = Manager::Existing()) m->ActionWhenEndRound(false);
  };
}

}  // namespace game
