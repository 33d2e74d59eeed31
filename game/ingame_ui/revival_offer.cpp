/*
 * Runs the revival offer as a count-down sequence and two buttons. Show starts CountDown on the
 * owner's scheduler; it prepares the popup for the mode, sets open_ and drains the ring and the
 * number frame by frame. Both answers depend on open_, which End clears when the reward arrives or
 * the player refuses. A revival resets the round in survival and reloads the fight scene in story;
 * a refusal leads to the survival end screen or counts the lost round.
 */
#include "game/ingame_ui/revival_offer.h"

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
      // The scale jumps to 1.5 and eases back to 1 in 0.8 seconds, so it has settled before the
      // next pop a second later.
      world.tweens().Scale(&l->gameObject(), {1, 1}, kPulseTime, ease);
    }
    co_await rd::Seconds(1);
  }
}

}  // namespace

void RevivalOffer::Fields(RevivalOffer& r, rd::FieldReader& f) {
  f.Ref("popupRevival", &r.popupRevival)
      .Ref("textNoThankRevival", &r.textNoThankRevival)
      .Ref("textNoticeRevivalSurvival", &r.textNoticeRevivalSurvival)
      .Ref("textNoticeRevivalStory", &r.textNoticeRevivalStory)
      .Ref("buttonWatchAdsSurvival", &r.buttonWatchAdsSurvival)
      .Ref("imgBGRevival", &r.imgBGRevival)
      .Ref("textCountDownRevival", &r.textCountDownRevival)
      .Float("timeCountDownRevival", &r.timeCountDownRevival, 0, 600);
}

void RevivalOffer::WireButtons() {
  hud::OnClick(buttonWatchAdsSurvival, &owner_, [this] { ButtonWatchAdsSurvival(); });
  hud::OnClick(textNoThankRevival, &owner_, [this] { ButtonNoThank(); });
}

void RevivalOffer::Show(int score) { owner_.world().scheduler().Start(&owner_, CountDown(score)); }

rd::Sequence RevivalOffer::CountDown(int score) {
  Manager* m = Manager::Existing();
  if (!m) co_return;
  rd::World& world = owner_.world();
  world.scheduler().Start(&owner_, AnimTextCoolDown(world, textCountDownRevival, static_cast<int>(timeCountDownRevival)));
  if (score != -1) m->scoreSurvival = score;
  // The game mode, not the score, decides which notice shows.
  bool survival = m->gameMode == GameMode::Survival;
  SetShown(textNoticeRevivalSurvival, survival);
  SetShown(textNoticeRevivalStory, !survival);
  SetShown(popupRevival, true);
  SetShown(textNoThankRevival, false);
  open_ = true;
  BackKeyManager::Instance()->ChangeCurrentPopup(CurrentPopup::SurvivalRevival);
  // The refusal appears three seconds in; with the default count of 5 the ring still has about two
  // seconds left by then.
  world.scheduler().After(&owner_, kNoThankDelay, [this] { SetShown(textNoThankRevival, true); });
  float total = std::max(timeCountDownRevival, 0.001f);
  // The clamp makes the last pass write exactly 0 and empty the ring. Running out answers nothing:
  // open_ stays true and both buttons still work. The number drops its fraction, so 4.98 reads 4.
  // A configured time of 0 skips the loop and leaves ring and number untouched.
  for (float t = timeCountDownRevival; t > 0;) {
    t = std::max(0.f, t - world.time().deltaTime);
    hud::SetText(textCountDownRevival, std::to_string(static_cast<int>(t)));
    if (rd::Image* ring = imgBGRevival.live()) ring->fillAmount = t / total;
    co_await rd::NextFrame();
  }
}

// The offer is answered once: a second answer (a back press while the video plays, a late tap)
// would count the lost round twice or revive a fighter already revived.
void RevivalOffer::End() {
  open_ = false;
  SetShown(popupRevival, false);
}

void RevivalOffer::ButtonWatchAdsSurvival() {
  Manager* m = Manager::Existing();
  if (!open_ || !m) return;
  hud::Click();
  if (m->gameMode == GameMode::Survival) {
    // The press leaves the offer open and the reward callback closes it, so without a reward the
    // player can still try again or refuse.
    hud::ShowRewarded([this] {
      if (!open_) return;
      End();
      for (FighterHealthBar* bar : owner_.world().FindObjectsOfType<FighterHealthBar>()) bar->RewardDisplay = true;
      AnimationPopup::Instance()->HidePopup(owner_.end.uiEndGame.live(), TypePopup::LeftToRightDefault, AnimationPopup::kTime);
      BackKeyManager::Instance()->ChangeCurrentPopup(CurrentPopup::Ingame);
      if (SurvivalRun* run = owner_.world().context().Get<SurvivalRun>()) run->ResetRound();
    }, "ra_revival_survival_mode", owner_);
  } else if (m->gameMode == GameMode::Story) {
    // The enemy's health is stored at the press, before the video, because the fight scene that
    // holds it is reloaded after the reward.
    if (FighterHealthBar* enemy = owner_.hpEnemy.live()) m->cacheHpEnemyRevival = enemy->Hp;
    hud::ShowRewarded([this] {
      Manager* mm = Manager::Existing();
      if (!open_ || !mm) return;
      End();
      // These flags go on the manager because this screen ends with the scene being replaced.
      mm->isRevivalStoryOnce = true;
      mm->isCacheMap = true;
      owner_.world().LoadScene(kGamePlayScene);
    }, "ra_revival_story_mode", owner_);
  }
}

void RevivalOffer::ButtonNoThank() {
  Manager* m = Manager::Existing();
  if (!open_ || !m) return;
  End();
  if (m->gameMode == GameMode::Survival) {
    // In survival ZoomCamera gets true whatever is passed here; the call also sets EndGame, which
    // makes PauseScreen refuse a pause during the wait below.
    owner_.ProcessCameraEndGame(true);
    owner_.world().scheduler().After(&owner_, kSurvivalEndDelay, [this] {
      owner_.end.ShowEndGameSurvivalMode();
      Orvane::Constant::LogUIInteraction("game_play", "click", "no_thank_revival_survial");
    });
  } else {
    // The same call the revival hook makes when there is no interface to show the offer.
    m->ActionWhenEndRound(false);
    Orvane::Constant::LogUIInteraction("game_play", "click", "no_thank_revival_story_mode");
  }
}

}  // namespace game
