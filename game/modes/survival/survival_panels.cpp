/*
 * Runs the interface of a survival run: banners, the end-of-round panel, the score and the item
 * effects. A won round shows its banner and then opens the panel; healing and moving on both end
 * in CallAnimHideEndRoundSurvival, which asks the run manager for the next round. The
 * endRoundOpen_ flag spans that exchange, so only the first answer counts. Health and score come
 * from the manager's health bar, with fallback values when there is no manager or bar.
 */
#include "game/modes/survival/survival_panels.h"

#include <algorithm>
#include <string>

#include "engine/core/field_reader.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/particle_emitter.h"
#include "engine/services/services.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/core/constant.h"
#include "game/core/game_parameter.h"
#include "game/duel/fighter_health_bar.h"
#include "game/duel/player_direction.h"
#include "game/ingame_ui/hud_helpers.h"
#include "game/menus/animation_popup.h"
#include "game/modes/survival/map_survival_manager.h"
#include "game/strings_sound/resource_manager.h"

namespace game {

namespace {

void PlayClick(TypeSoundClick type) {
  if (SoundManager* s = SoundManager::Existing()) s->PlaySoundClickButton(type);
}

void Show(const rd::Handle<rd::GameObject>& o) {
  if (rd::GameObject* g = o.get()) AnimationPopup::Instance()->ShowPopup(g, TypePopup::Scale, SurvivalPanels::kBannerTime);
}

void Hide(const rd::Handle<rd::GameObject>& o) {
  if (rd::GameObject* g = o.get()) AnimationPopup::Instance()->HidePopup(g, TypePopup::Scale, SurvivalPanels::kBannerTime);
}

}  // namespace

// Hidden before anything can show them: the run's first banner comes from the manager's start.
void SurvivalPanels::Awake() {
  for (auto* o : {&noticeStartRound, &noticeWinRound, &popupEndRoundSurvival, &effectShield})
    hud::SetShown(*o, false);
}

void SurvivalPanels::Start() {
  hud::OnClick(buttonHealing, this, [this] { ButtonHealingSurvival(); });
  hud::OnClick(buttonNextRound, this, [this] {
    hud::Click();
    CallAnimHideEndRoundSurvival(false);
  });
}

float SurvivalPanels::PlayerHealth() const {
  MapSurvivalManager* run = MapSurvivalManager::Existing();
  FighterHealthBar* bar = run ? run->hpPlayer.get() : nullptr;
  // Without a bar the health counts as 0, which also keeps the end-of-round panel from opening.
  return bar ? std::clamp(bar->Hp, 0.f, 1.f) : 0.f;
}

void SurvivalPanels::ShowBanner(const rd::Handle<rd::GameObject>& banner, const std::string& key, int round) {
  rd::GameObject* b = banner.get();
  if (!b) return;
  for (rd::Label* text : b->GetComponentsInChildren<rd::Label>(true)) text->text = ResourceManager::GetString(key, round);
  Show(banner);
  // The hiding runs after this call has returned, so the task holds its own copy of the handle,
  // and Hide looks the banner up again.
  Invoke(kBannerSeconds, [this, banner] { Hide(banner); });
}

void SurvivalPanels::StartRoundSurvival() {
  MapSurvivalManager* run = MapSurvivalManager::Existing();
  int round = run ? run->currentRound : 1;
  ShowBanner(noticeStartRound, "survival_start_round", round);
  hud::SetText(textRound, std::to_string(round));
}

void SurvivalPanels::WinRoundSurvival() {
  MapSurvivalManager* run = MapSurvivalManager::Existing();
  ShowBanner(noticeWinRound, "survival_win_round", run ? run->currentRound : 1);
  // The panel is due 2 + 0.25 = 2.25 seconds after the win, when the banner's hiding, begun at 2
  // seconds and lasting 0.25, should be over.
  Invoke(kBannerSeconds + kPanelDelay, [this] { CallAnimShowEndRoundSurvival(); });
}

// A player who died while the last enemy went down answers the revival offer first; the revival
// brings the panel back.
void SurvivalPanels::CallAnimShowEndRoundSurvival() {
  if (endRoundOpen_ || PlayerHealth() <= 0) return;
  endRoundOpen_ = true;
  healing_ = false;
  if (rd::Image* gauge = healthGauge.get()) {
    gauge->fillAmount = 0;
    // The tween goes on after this method returns, so each step finds the image again through the
    // handle. Its end value is the health at this moment: at 0.6 the gauge runs from 0 to 0.6.
    rd::Handle<rd::Image> g(gauge);
    world().tweens().Float(gauge, 0, PlayerHealth(), kGaugeSeconds, [g](float v) {
      if (rd::Image* i = g.get()) i->fillAmount = v;
    });
  }
  // The content is hidden first so that the popup opens without it; it follows kContentDelay
  // later.
  hud::SetShown(contentPopupEndRoundSurvival, false);
  Show(popupEndRoundSurvival);
  Invoke(kContentDelay, [this] { Show(contentPopupEndRoundSurvival); });
  // A computer-driven player (--autoplay, the simulator) goes straight on, unhealed.
  if (PlayerIsComputer()) Invoke(kComputerAnswerSeconds, [this] { CallAnimHideEndRoundSurvival(false); });
}

bool SurvivalPanels::PlayerIsComputer() const {
  rd::GameObject* player = world().Find("Perso", true);
  PlayerDirection* mover = player ? player->GetComponentInChildren<PlayerDirection>(true) : nullptr;
  return mover && mover->AiMaster;
}

void SurvivalPanels::ButtonHealingSurvival() {
  if (!endRoundOpen_ || healing_) return;
  hud::Click();
  hud::ShowRewarded([this] {
    // Time passes while the video plays, so the panel may have been answered or a healing begun
    // since the press; both are tested again. Setting healing_ only here leaves the button usable
    // when no reward is given.
    if (!endRoundOpen_ || healing_) return;
    healing_ = true;
    rd::Image* gauge = healthGauge.get();
    rd::Handle<rd::Image> g(gauge);
    // Called when the gauge has filled, or at once when there is no gauge. A bar that is dead by
    // then is not refilled, but the panel is still answered.
    auto healed = [this] {
      MapSurvivalManager* run = MapSurvivalManager::Existing();
      if (FighterHealthBar* bar = run ? run->hpPlayer.get() : nullptr; bar && !bar->dead()) bar->Hp = 1;
      CallAnimHideEndRoundSurvival(false);
    };
    if (!gauge) return healed();
    rd::TweenOptions options;
    options.onComplete = healed;
    world().tweens().Float(gauge, gauge->fillAmount, 1, kHealGaugeSeconds, [g](float v) {
      if (rd::Image* i = g.get()) i->fillAmount = v;
    }, options);
  }, Constant::RA_HEALING_SURVIVAL, *this);
}

// The panel answers once: the next round starts a single time whichever button is pressed.
void SurvivalPanels::CallAnimHideEndRoundSurvival(bool /*showads*/) {
  if (!endRoundOpen_) return;
  // Cleared before the next round is asked for, so a second press or the computer player's timer
  // stops at the test above.
  endRoundOpen_ = false;
  Hide(contentPopupEndRoundSurvival);
  Hide(popupEndRoundSurvival);
  MapSurvivalManager* run = MapSurvivalManager::Existing();
  if (!run) return;
  // Stored before NextRound so that the offset is current when the round is set up: a head at x =
  // 12 with a start position at x = 2 gives 10. Without a head the former value stays.
  if (rd::GameObject* head = world().Find("Tete")) run->posCreateMap = head->transform.position() - run->posStartPlayer;
  run->NextRound();
  run->ShowInterstitial();  // whatever the heal video did
}

void SurvivalPanels::ItemShield() {
  PlayClick(TypeSoundClick::ButtonCharacter);
  hud::SetShown(effectShield, true);
  // A second shield restarts the full time. If the older task were left running, it would hide the
  // effect while the new shield should still hold.
  CancelInvoke(shieldOff_);
  shieldOff_ = Invoke(MapSurvivalManager::kShieldSeconds, [this] { hud::SetShown(effectShield, false); });
}

// The effect's active flag is itself the shield state that SurvivalEnemyPart asks for, so hiding
// the effect also ends the protection, and without an effect object there is no shield.
bool SurvivalPanels::shieldUp() const {
  const rd::GameObject* shield = effectShield.get();
  return shield && shield->activeSelf();
}

// Plays only the sound and the effect; the health bar is not changed here. The effect is moved to
// the torso before it is switched on, so it does not appear at its old place.
void SurvivalPanels::ItemHealing() {
  PlayClick(TypeSoundClick::ButtonWeapon);
  rd::GameObject* effect = effectHealing.get();
  if (!effect) return;
  if (rd::GameObject* player = world().Find("Perso"))
    if (rd::GameObject* torso = player->Find("Corps")) effect->transform.SetPosition(torso->transform.position());
  effect->SetActive(true);
  if (auto* particles = effect->GetComponent<rd::ParticleEmitter>()) particles->Play();
}

// The score and the best follow the player's bar: the best shown is the stored one until this
// run passes it.
void SurvivalPanels::Update() {
  MapSurvivalManager* run = MapSurvivalManager::Existing();
  FighterHealthBar* bar = run ? run->hpPlayer.get() : nullptr;
  // Adding 0.5 before the fraction is cut off rounds to the nearest whole number: 12.4 gives 12
  // and 12.6 gives 13.
  int score = bar ? static_cast<int>(bar->TimeRecord + 0.5f) : 0;
  float stored = rd::Services::Of(world()).prefs().GetFloat(GameParameter::HighScore_Survival, 0);
  hud::SetText(textScore, std::to_string(score));
  hud::SetText(textHighScore, std::to_string(std::max(score, static_cast<int>(stored))));
  if (rd::GameObject* shield = effectShield.get(); shield && shield->activeSelf())
    if (rd::GameObject* player = world().Find("Perso"))
      if (rd::GameObject* torso = player->Find("Corps")) shield->transform.SetPosition(torso->transform.position());
}

// The strings are the keys the reader is given and need not match the members: "imagefillHeald"
// fills healthGauge. Renaming a member must leave its key alone.
void SurvivalPanels::Fields(SurvivalPanels& p, rd::FieldReader& f) {
  f.Ref("noticeStartRound", &p.noticeStartRound).Ref("noticeWinRound", &p.noticeWinRound);
  f.Ref("popupEndRoundSurvival", &p.popupEndRoundSurvival).Ref("contentPopupEndRoundSurvival", &p.contentPopupEndRoundSurvival);
  f.Ref("imagefillHeald", &p.healthGauge).Ref("buttonHealing", &p.buttonHealing).Ref("buttonNextRound", &p.buttonNextRound);
  f.Ref("effectHealing", &p.effectHealing).Ref("effectShield", &p.effectShield);
  f.Ref("textRound", &p.textRound).Ref("textScore", &p.textScore).Ref("textHighScore", &p.textHighScore);
}

}  // namespace game
