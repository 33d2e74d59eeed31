/*
 * Keeps one fighter's health between 0 and 1 and draws it. Damage and healing only change Hp; the
 * physics step then applies pending revivals, refreshes the labels, handles death and lays out the
 * fill and trail. STOP marks a death already handled, which blocks further damage and a second Die
 * until a reward revival clears it.
 */
#include "game/duel/fighter_health_bar.h"

#include <algorithm>

#include "engine/core/field_reader.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/particle_emitter.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_renderer.h"
#include "engine/services/services.h"
#include "game/core/layer.h"
#include "game/core/manager.h"
#include "game/core/scene_names.h"
#include "game/duel/boundary_zone.h"

namespace game {

namespace {

constexpr float kTrailFollow = 0.12f;  // share of the gap the trail closes each step

bool RoundIsPlaying() {
  Manager* m = Manager::Existing();
  return !m || m->gameState == GameState::Playing;
}

void SetLabelAlpha(rd::GameObject* label, float alpha) {
  if (!label) return;
  for (rd::Drawable* d : label->GetComponents<rd::Drawable>()) d->alpha = alpha;
}

// Moving the centre by half the lost width keeps the left end still: at hp 0.4 the centre is -0.3,
// so a unit-wide fill spans -0.5 to -0.1.
void PlaceFill(rd::GameObject& fill, float hp, float height) {
  fill.transform.SetLocalPosition({hp * 0.5f - 0.5f, fill.transform.localPosition().y});
  fill.transform.SetLocalScale({hp, height});
}

}  // namespace

void FighterHealthBar::TakeDamage(float amount) {
  if (STOP || Hp <= 0 || !RoundIsPlaying()) return;
  Hp = std::clamp(Hp - amount, 0.f, 1.f);
}

// An empty bar stays empty here; only the revival paths refill it during a fight.
void FighterHealthBar::Healing(float heal) {
  if (Hp <= 0) return;
  Hp = std::min(Hp + heal, 1.f);
  TimeDisappear = kLabelSteps;
}

void FighterHealthBar::CallEffectBlood(float x, float y) {
  // The pick uses a stream of its own, so this cosmetic choice leaves the match's chance
  // untouched.
  rd::ParticleEmitter* blood = effectBlood[rd::Services::Of(world()).Stream("blood").Range(0, 2)].get();
  if (!blood) return;
  rd::GameObject& o = blood->gameObject();
  o.transform.SetPosition({x, y});
  o.SetActive(true);
  blood->Play();
}

void FighterHealthBar::Start() {
  BarHeight = transform().localScale().y;
  trailHp_ = Hp;
}

void FighterHealthBar::FixedUpdate() {
  if (world().activeScene() == kMenuScene) Hp = 1;
  // Revivals come before the death check below, so health restored in this step counts there.
  ApplyRevivalHealth();
  if (RewardDisplay) ApplyRewardRevival();
  UpdateLabels();
  // Stops at 1; the 0 set by a survival death is left alone.
  if (timeToReset > 1) --timeToReset;
  if (Hp <= 0 && !STOP) Die();
  if (!SurvivalModeOff && score) score->text = std::to_string(static_cast<int>(TimeRecord + 0.5f));
  Layout();
  Manager* m = Manager::Existing();
  bool survival = m && m->gameMode == GameMode::Survival;
  // The flag is never cleared here, so dripping starts once, even if health recovers and drops
  // again.
  if (Hp < 0.5f && !showBloodDripping && !survival) {
    showBloodDripping = true;
    if (bloodDripping) bloodDripping->SetActive(true);
  }
}

// A cached value of 0 means no revival is pending; resetting it after use makes each one apply
// once.
void FighterHealthBar::ApplyRevivalHealth() {
  Manager* m = Manager::Existing();
  if (!playerOne || !m || m->gameMode != GameMode::Story || m->cacheHpEnemyRevival == 0) return;
  Hp = std::clamp(m->cacheHpEnemyRevival, 0.f, 1.f);
  m->cacheHpEnemyRevival = 0;
}

void FighterHealthBar::ApplyRewardRevival() {
  RewardDisplay = false;
  for (rd::RigidBody* body : world().FindObjectsOfType<rd::RigidBody>(true)) {
    Layer layer = AsLayer(body->gameObject().layer());
    if (layer == Layer::BlueFighter || layer == Layer::RedFighter || layer == Layer::Ghost)
      body->SetConstraints(rd::kFreezeNone);
  }
  for (FighterHealthBar* bar : world().FindObjectsOfType<FighterHealthBar>(true)) {
    // Every bar restarts at half. HpMemo is set to a different value so the next label update sees
    // a change and shows the labels.
    bar->Hp = 0.5f;
    bar->HpMemo = 1;
    bar->STOP = false;
  }
}

// A change shows the labels for 100 steps, counting the current one; each further change restarts
// the count.
void FighterHealthBar::UpdateLabels() {
  if (Hp != HpMemo) TimeDisappear = kLabelSteps;
  HpMemo = Hp;
  float alpha = TimeDisappear > 0 ? 1.f : 0.f;
  if (TimeDisappear > 0) --TimeDisappear;
  SetLabelAlpha(TextGreen.get(), alpha);
  SetLabelAlpha(TextRed.get(), alpha);
}

void FighterHealthBar::Layout() {
  PlaceFill(gameObject(), Hp, BarHeight);
  // Healing lifts the trail at once, while damage closes 12% of the gap per step: from 1 toward
  // 0.5 it goes 0.94, then about 0.887.
  trailHp_ = trailHp_ < Hp ? Hp : trailHp_ + (Hp - trailHp_) * kTrailFollow;
  if (rd::GameObject* t = trail.get()) PlaceFill(*t, trailHp_, BarHeight);
}

void FighterHealthBar::Fields(FighterHealthBar& b, rd::FieldReader& f) {
  f.Float("Hp", &b.Hp, 0, 1).Bool("SurvivalModeOff", &b.SurvivalModeOff).Bool("playerOne", &b.playerOne);
  f.Ref("TexteVert", &b.TextGreen).Ref("TexteRouge", &b.TextRed).Ref("trail", &b.trail);
  f.Ref("score", &b.score).Ref("highScore", &b.highScore).Ref("AutreJoueurVie", &b.OtherPlayerHealth);
  f.Ref("bloodDripping", &b.bloodDripping).Ref("effectBlood0", &b.effectBlood[0]).Ref("effectBlood1", &b.effectBlood[1]);
}

}  // namespace game
