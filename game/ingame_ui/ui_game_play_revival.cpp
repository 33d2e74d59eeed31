// The revival offer after a deciding loss (story) or a death (survival): a count-down ring that
// runs out while the offer stays open, a video that revives, and the refusal that ends the match.
#include <algorithm>

#include "engine/core/tween.h"
#include "engine/core/world.h"
#include "game/ads/orvane_constant.h"
#include "game/core/manager.h"
#include "game/core/survival_run.h"
#include "game/core/scene_names.h"
#include "game/ingame_ui/hud_helpers.h"
#include "game/ingame_ui/ui_game_play_manager.h"
#include "game/menus/animation_popup.h"
#include "game/menus/backkey_manager.h"

namespace game {

namespace {

using hud::SetShown;

constexpr float kPulseScale = 1.5f;
constexpr float kPulseTime = 0.8f;
constexpr float kNoThankDelay = 3;
constexpr float kSurvivalEndDelay = 1.5f;

// The number above the ring pops once a second while the count runs.
rd::Sequence AnimTextCoolDown(rd::World& world, rd::Handle<rd::Label> text, int count) {
  rd::TweenOptions ease;
  ease.ease = rd::Ease::kOutQuad;
  while (count > 0) {
    --count;
    if (rd::Label* l = text.live()) {
      l->gameObject().transform.SetLocalScale({kPulseScale, kPulseScale});
      world.tweens().Scale(&l->gameObject(), {1, 1}, kPulseTime, ease);
    }
    co_await rd::Seconds(1);
  }
}

}  // namespace

void UIGamePlayManager::ShowCountDownSurvival(int score) { StartSequence(RevivalCountDown(score)); }

rd::Sequence UIGamePlayManager::RevivalCountDown(int score) {
  Manager* m = Manager::Existing();
  if (!m) co_return;
  StartSequence(AnimTextCoolDown(world(), textCountDownRevival, static_cast<int>(timeCountDownRevival)));
  if (score != -1) m->scoreSurvival = score;
  bool survival = m->gameMode == GameMode::Survival;
  SetShown(textNoticeRevivalSurvival, survival);
  SetShown(textNoticeRevivalStory, !survival);
  SetShown(popupRevival, true);
  SetShown(textNoThankRevival, false);
  revivalOpen_ = true;
  BackKeyManager::Instance()->ChangeCurrentPopup(CurrentPopup::SurvivalRevival);
  Invoke(kNoThankDelay, [this] { SetShown(textNoThankRevival, true); });
  float total = std::max(timeCountDownRevival, 0.001f);
  for (float t = timeCountDownRevival; t > 0;) {
    t = std::max(0.f, t - world().time().deltaTime);
    hud::SetText(textCountDownRevival, std::to_string(static_cast<int>(t)));
    if (rd::Image* ring = imgBGRevival.live()) ring->fillAmount = t / total;
    co_await rd::NextFrame();
  }
}

// The offer is answered once: a second answer (a back press while the video plays, a late tap)
// would count the lost round twice or revive a fighter already revived.
void UIGamePlayManager::EndRevival() {
  revivalOpen_ = false;
  SetShown(popupRevival, false);
}

void UIGamePlayManager::ButtonWatchAdsSurvival() {
  Manager* m = Manager::Existing();
  if (!revivalOpen_ || !m) return;
  hud::Click();
  if (m->gameMode == GameMode::Survival) {
    hud::ShowRewarded([this] {
      if (!revivalOpen_) return;
      EndRevival();
      for (FighterHealthBar* bar : world().FindObjectsOfType<FighterHealthBar>()) bar->RewardDisplay = true;
      AnimationPopup::Instance()->HidePopup(uiEndGame.live(), TypePopup::LeftToRightDefault, AnimationPopup::kTime);
      BackKeyManager::Instance()->ChangeCurrentPopup(CurrentPopup::Ingame);
      if (SurvivalRun* run = world().context().Get<SurvivalRun>()) run->ResetRound();
    }, "ra_revival_survival_mode", *this);
  } else if (m->gameMode == GameMode::Story) {
    if (FighterHealthBar* enemy = hpEnemy.live()) m->cacheHpEnemyRevival = enemy->Hp;
    hud::ShowRewarded([this] {
      Manager* mm = Manager::Existing();
      if (!revivalOpen_ || !mm) return;
      EndRevival();
      mm->isRevivalStoryOnce = true;
      mm->isCacheMap = true;
      world().LoadScene(kGamePlayScene);
    }, "ra_revival_story_mode", *this);
  }
}

void UIGamePlayManager::ButtonNoThank() {
  Manager* m = Manager::Existing();
  if (!revivalOpen_ || !m) return;
  EndRevival();
  if (m->gameMode == GameMode::Survival) {
    ProcessCameraEndGame(true);
    Invoke(kSurvivalEndDelay, [this] {
      ShowEndGameSurvivalMode();
      Orvane::Constant::LogUIInteraction("game_play", "click", "no_thank_revival_survial");
    });
  } else {
    m->ActionWhenEndRound(false);
    Orvane::Constant::LogUIInteraction("game_play", "click", "no_thank_revival_story_mode");
  }
}

}  // namespace game
