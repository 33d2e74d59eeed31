// The end popups of every mode: the result look, the coins paid and counted up, the doubled total
// on the video button, the score, and the end buttons shown a moment later.
#include "game/ingame_ui/end_screen.h"

#include <string>
#include <utility>

#include "engine/core/world.h"
#include "engine/services/services.h"
#include "game/ads/orvane_constant.h"
#include "game/core/game_parameter.h"
#include "game/core/manager.h"
#include "game/ingame_ui/hud_helpers.h"
#include "game/ingame_ui/rate_schedule.h"
#include "game/ingame_ui/result_texts.h"
#include "game/ingame_ui/ui_game_play_manager.h"
#include "game/menus/animation_popup.h"
#include "game/menus/backkey_manager.h"
#include "game/strings_sound/resource_manager.h"
#include "game/weapons/weapon_hand_out.h"

namespace game {

namespace {

using hud::SetShown;

// Seconds from the popup's opening to its end buttons. The mode-specific buttons are chosen when
// this time runs out, not when the popup opens.
constexpr float kButtonsDelay = 3;
constexpr int kShownMultiple = 3;  // the video button shows the total after doubling
constexpr int kTwoPlayerCoins = 200;
constexpr const char* kLoginDayKey = "count_login";

// A missing database counts as a tutorial not done, which keeps replay and continue hidden and
// leaves home as the way out.
bool TutorialDone() { return Manager::database && Manager::database->isFirstTut; }

// A null entry counts as locked, so a rival the database has no entry for still leads to the try
// offer.
bool Unlocked(const CharacterDB* entry) { return entry && entry->isUnlock; }

}  // namespace

// Each key must match the prefab's spelling, not the member's:
// buttonReplayStoryQuickplaywinSurvival has a small w where the member has a capital one, and
// correcting it would leave that button unbound.
void EndScreen::Fields(EndScreen& e, rd::FieldReader& f) {
  f.Ref("textCoinReward", &e.textCoinReward)
      .Ref("textGem", &e.textGem)
      .Ref("posEndCoin", &e.posEndCoin)
      .Ref("posEndGem", &e.posEndGem)
      .Ref("posStartEffectCoin", &e.posStartEffectCoin)
      .RefList("listEffectCoin", &e.listEffectCoin)
      .RefList("listEffectGem", &e.listEffectGem)
      .Ref("uiEndGame", &e.uiEndGame)
      .Ref("imgBGWin", &e.imgBGWin)
      .Ref("imgBGLose", &e.imgBGLose)
      .Ref("imgBoPlayer2", &e.imgBoPlayer2)
      .Ref("imgBoEnemy2", &e.imgBoEnemy2)
      .Ref("textScore", &e.textScore)
      .Ref("textX2CoinInButton", &e.textX2CoinInButton)
      .Ref("buttonX2Coin", &e.buttonX2Coin)
      .Ref("buttonReplayStoryQuickplaywinSurvival", &e.buttonReplayStoryQuickplayWinSurvival)
      .Ref("buttonContinueStory", &e.buttonContinueStory)
      .Ref("buttonReplayQuickplayLose", &e.buttonReplayQuickplayLose)
      .Ref("buttonReplayQuickplayLose2", &e.buttonReplayQuickplayLose2)
      .Ref("buttonHomeEndGame", &e.buttonHomeEndGame)
      .Ref("buttonTryCharacter", &e.buttonTryCharacter)
      .Ref("imgTryCharacter", &e.imgTryCharacter)
      .Float("coinFactorSurvivalWin", &e.coinFactorSurvivalWin, 0, 100000);
}

bool EndScreen::Shown() const { return hud::Shown(uiEndGame); }

void EndScreen::After(float delay, std::function<void()> fn) {
  owner_.world().scheduler().After(&owner_, delay, std::move(fn));
}

// Home is not touched here; the delayed ShowButton methods turn it on together with the button
// that fits the result.
void EndScreen::ResetButtons() {
  SetShown(buttonX2Coin, true);
  for (auto* b : {&buttonReplayStoryQuickplayWinSurvival, &buttonContinueStory, &buttonReplayQuickplayLose,
                  &buttonReplayQuickplayLose2, &buttonTryCharacter})
    SetShown(*b, false);
}

// The weapon pick is read now because the try offer needs it seconds later, when the buttons
// appear.
void EndScreen::ShowPopup() {
  ReadWeaponChooser();
  AnimationPopup::Instance()->ShowPopup(uiEndGame.live(), TypePopup::RightToLeftDefault, AnimationPopup::kTime);
}

// Without a chooser in the world the index keeps its last value, at first -1, which
// ShowButtonReplayQuickplayLose takes as no weapon to offer.
void EndScreen::ReadWeaponChooser() {
  if (WeaponHandOut* chooser = owner_.world().FindObjectOfType<WeaponHandOut>(true)) indexWeaponEnemy = chooser->indexWeaponEnemy;
}

// Shared opening of the story and two-player ends. Null means there is no match state and nothing
// has been changed, so callers must stop there, before any coins are paid.
Manager* EndScreen::OpenMatchEnd(bool isWin) {
  Manager* m = Manager::Existing();
  if (!m) return nullptr;
  ScheduleRating(isWin);
  ResetButtons();
  isPlayerWin = isWin;
  SetShown(owner_.textWinEndGame, false);
  SetShown(owner_.textLoseEndGame, false);
  ShowPopup();
  return m;
}

// Background and winner's mark are separate because two-player mode always takes the win
// background: when isWin is false there, it passes true and false, giving imgBGWin with
// imgBoEnemy2.
void EndScreen::ShowResult(bool winLook, bool playerMark) {
  SetShown(imgBGWin, winLook);
  SetShown(imgBGLose, !winLook);
  SetShown(imgBoPlayer2, playerMark);
  SetShown(imgBoEnemy2, !playerMark);
}

// Serves quick play as well as story; the mode decides only the banner and which button appears.
void EndScreen::ShowEndGameStoryMode(bool isWin) {
  Manager* m = OpenMatchEnd(isWin);
  if (!m) return;
  coinRewardStory = m->totalCurCoinReward;
  ShowResult(isWin, isWin);
  ShowStringOn((isWin ? imgBGWin : imgBGLose).live(), MatchBannerKey(m->gameMode, isWin));
  // Copied so that the delayed choice of button belongs to the match just ended, even if the
  // manager's mode changes during the wait.
  GameMode mode = m->gameMode;
  After(kButtonsDelay, [this, isWin, mode] {
    // A story win offers continue and a quick-play loss may offer the rival's fighter. A story
    // loss or a quick-play win falls through to plain replay.
    if (isWin && mode == GameMode::Story) ShowButtonContinue();
    else if (!isWin && mode == GameMode::QuickPlay) ShowButtonReplayQuickplayLose();
    else ShowButtonReplay();
  });
  Orvane::Constant::LogCoinFlow(isWin ? "win_battle" : "lose_battle", "in", coinRewardStory);
  Pay(coinRewardStory, m->playerBo, m->enemyBo);
  Finish(isWin, Manager::hooks.storyFrontierIndex ? Manager::hooks.storyFrontierIndex() : 0);
}

// Two players share one device and one purse: the same coins and the win look whoever won, but
// the banner names the winner and the winner's side carries the mark.
void EndScreen::ShowEndGameMultiplayerMode(bool isWin) {
  Manager* m = OpenMatchEnd(isWin);
  if (!m) return;
  coinRewardStory = kTwoPlayerCoins;
  ShowResult(true, isWin);
  ShowStringOn(imgBGWin.live(), MatchBannerKey(GameMode::TwoPlayer, isWin));
  After(kButtonsDelay, [this] { ShowButtonReplay(); });
  Orvane::Constant::LogCoinFlow("end_mode_2player", "in", coinRewardStory);
  Pay(coinRewardStory, m->playerBo, m->enemyBo);
  Finish(isWin, 0);
}

// Goes past OpenMatchEnd and Finish, so survival schedules no rating prompt and leaves isPlayerWin
// as it was. The back key and the finish log are therefore handled here directly.
void EndScreen::ShowEndGameSurvivalMode() {
  Manager* m = Manager::Existing();
  if (!m) return;
  ResetButtons();
  ShowPopup();
  SetShown(imgBGWin, true);
  SetShown(imgBGLose, false);
  // The cast drops the fraction: a factor of 1.5 and a score of 7 give 10.5, paid as 10.
  coinRewardSurvival = static_cast<int>(coinFactorSurvivalWin * m->scoreSurvival);
  Orvane::Constant::LogCoinFlow("end_survival", "in", coinRewardSurvival);
  Pay(coinRewardSurvival, m->scoreSurvival, -1);
  After(kButtonsDelay, [this] { ShowButtonReplay(); });
  BackKeyManager::Instance()->ChangeCurrentPopup(CurrentPopup::IngameWinLose);
  Orvane::Constant::LogLevelStatusFinishMode(m->scoreSurvival, false);
}

// shownEnemy below 0: a survival score, shown alone.
void EndScreen::Pay(int coins, int shownScore, int shownEnemy) {
  Manager* m = Manager::Existing();
  // With no manager or database nothing is credited, yet the labels below are still filled.
  if (m && Manager::database) {
    Manager::database->AddCoin(coins);
    m->SaveData();
  }
  // Only the show: the balance was already credited and saved, so leaving during the count-up
  // loses nothing.
  CallStartEffectCoinDefault(coins);
  // Widened before multiplying, so a large reward cannot overflow int. A reward of 560 shows 1680:
  // the 560 paid here plus the 1120 the video adds in ButtonX2Coin.
  hud::SetText(textX2CoinInButton, std::to_string(static_cast<long long>(coins) * kShownMultiple));
  hud::SetText(textScore, shownEnemy < 0 ? std::to_string(shownScore)
                                         : ResourceManager::GetString("end_score", shownScore, shownEnemy));
}

// reportedValue goes to the finish log alone: the story frontier index from the hook, or 0 when
// there is no hook or two players fought.
void EndScreen::Finish(bool isWin, int reportedValue) {
  BackKeyManager::Instance()->ChangeCurrentPopup(CurrentPopup::IngameWinLose);
  Orvane::Constant::LogLevelStatusFinishMode(reportedValue, isWin);
  OpenScheduledRating();
}

// Counted before the coins are paid, so the counters reach the store with that save.
void EndScreen::ScheduleRating(bool isWin) {
  // Cleared first, so an early return below cannot leave the last match's prompt waiting.
  scheduledRating_ = RatePrompt::None;
  if (!Manager::database) return;
  rd::PrefStore& prefs = rd::Services::Of(owner_.world()).prefs();
  int stage = prefs.GetInt(GameParameter::FirstShowRate, 0);
  RateStep step = ScheduleRatePrompt(*Manager::database, stage, prefs.GetInt(kLoginDayKey, 0),
                                     prefs.GetInt(GameParameter::KeyStar, 0), isWin);
  // The stored stage moves on only when a prompt is due; otherwise it stays for the next match end
  // to judge again.
  if (step.prompt == RatePrompt::None) return;
  prefs.SetInt(GameParameter::FirstShowRate, step.stage);
  scheduledRating_ = step.prompt;
}

// Opened last, so it sits over the end popup for the eye and for the back key.
void EndScreen::OpenScheduledRating() {
  if (scheduledRating_ == RatePrompt::Gift) owner_.rate.ShowPopupRateGift();
  if (scheduledRating_ == RatePrompt::Rating) owner_.rate.ShowPopupRate();
  // Reset after opening, so one schedule opens its prompt once.
  scheduledRating_ = RatePrompt::None;
}

void EndScreen::ShowButtonReplay() {
  SetShown(buttonReplayStoryQuickplayWinSurvival, TutorialDone());
  SetShown(buttonHomeEndGame, true);
}

void EndScreen::ShowButtonContinue() {
  SetShown(buttonContinueStory, TutorialDone());
  SetShown(buttonHomeEndGame, true);
}

// After a quick-play loss the player may try the rival's fighter and weapon, when either is locked.
void EndScreen::ShowButtonReplayQuickplayLose() {
  SetShown(buttonHomeEndGame, true);
  Manager* m = Manager::Existing();
  Database* db = Manager::database.get();
  // Without a database or manager the fighter counts as open, so missing data never produces an
  // offer that could not be filled.
  bool characterOpen = !db || !m || Unlocked(db->characters.Find(m->idCurEnemyStory));
  // Any index outside the list counts as open too: with 20 weapons, -1 and 20 make no offer while
  // 0 to 19 are looked up. The size is cast to int so the comparison stays signed.
  bool weaponOpen = !db || indexWeaponEnemy < 0 || indexWeaponEnemy >= static_cast<int>(db->weapons.size()) ||
                    db->weapons[indexWeaponEnemy].isUnlock;
  // One locked item is enough for the offer, even when the other is already owned.
  bool nothingToTry = characterOpen && weaponOpen;
  SetShown(nothingToTry ? buttonReplayQuickplayLose : buttonReplayQuickplayLose2, TutorialDone());
  SetShown(buttonTryCharacter, !nothingToTry);
  // When no sprite is found the portrait keeps the image it had.
  if (rd::Image* portrait = imgTryCharacter.live(); portrait && m)
    if (std::optional<std::string> sprite = m->GetAvatarSprite(m->idCurEnemyStory)) portrait->sprite = *sprite;
}

}  // namespace game
