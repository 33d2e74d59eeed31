/*
 * Shows one fighter's health by polling the Hp of a FighterHealthBar found through the scene
 * object named in bar. Start finds that source, takes its health for the trail and switches off
 * the world bar's drawables. Update then moves the trail, stretches both rects and colours the
 * fill on each frame. Without a source, Update returns at once and the prefab's layout stays.
 */
#include "game/ingame_ui/hud_health_bar.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/drawable.h"
#include "engine/render/particle_emitter.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/duel/fighter_health_bar.h"

namespace game {

void HudHealthBar::Fields(HudHealthBar& h, rd::FieldReader& f) {
  f.String("bar", &h.bar).Bool("fromRight", &h.fromRight).Ref("fill", &h.fill).Ref("trail", &h.trail);
  f.Ref("fillImage", &h.fillImage).Float("trailDelay", &h.trailDelay, 0, 5).Float("trailSpeed", &h.trailSpeed, 0.01f, 10);
}

namespace {

constexpr rd::Color kFull = rd::Color::Rgb(0x3fcf5a), kHalf = rd::Color::Rgb(0xf2c230), kLow = rd::Color::Rgb(0xe5483a);
constexpr float kLowHealth = 0.25f;

}  // namespace

rd::Color HealthColor(float hp) {
  hp = std::clamp(hp, 0.f, 1.f);
  // Two ramps meet at kHalf: 0.75 gives (0.75 - 0.5) * 2 = 0.5, midway from yellow to green, and
  // 0.25 gives 0.5, midway from red to yellow.
  return hp >= 0.5f ? rd::Lerp(kHalf, kFull, (hp - 0.5f) * 2) : rd::Lerp(kLow, kHalf, hp * 2);
}

void HudHealthBar::Start() {
  if (rd::GameObject* o = world().Find(bar, true)) source_.Reset(o->GetComponentInChildren<FighterHealthBar>(true));
  // The trail starts at the real health, else a fighter below full would open with a trail falling
  // from 1.
  if (FighterHealthBar* b = source_.get()) trailHp_ = b->Hp;
  HideWorldBar();
}

// The world bar's frame, fill and labels give way to this one; its blood bursts at the blows
// stay, they are part of the fight.
void HudHealthBar::HideWorldBar() {
  FighterHealthBar* b = source_.get();
  rd::GameObject* o = world().Find(bar, true);
  if (!b || !o) return;
  rd::GameObject* dripping = b->bloodDripping.get();
  for (rd::Drawable* d : o->GetComponentsInChildren<rd::Drawable>(true)) {
    bool burst = dynamic_cast<rd::ParticleEmitter*>(d) && &d->gameObject() != dripping;
    if (!burst) d->SetEnabled(false);
  }
}

void HudHealthBar::Span(rd::RectTransform* rect, float amount, bool right) {
  if (!rect) return;
  amount = std::clamp(amount, 0.f, 1.f);
  // Anchors alone set the size, whatever the parent's width: 0.3 from the right spans 0.7 to 1.
  rect->anchorMin = {right ? 1 - amount : 0.f, 0};
  rect->anchorMax = {right ? 1.f : amount, 1};
  rect->sizeDelta = {};
  rect->anchoredPosition = {};
}

void HudHealthBar::Update() {
  FighterHealthBar* b = source_.get();
  if (!b) return;
  float hp = std::clamp(b->Hp, 0.f, 1.f);
  float dt = world().time().unscaledDeltaTime;
  if (hp > trailHp_) trailHp_ = hp;  // healed: nothing to trail
  // The wait runs from the moment health drops below the trail; another blow before the trail
  // catches up does not restart it.
  sinceHit_ = hp < trailHp_ ? sinceHit_ + dt : 0;
  // The max stops the trail at the health; at 0.9 per second, a 0.45 loss drains in half a second.
  if (sinceHit_ > trailDelay) trailHp_ = std::max(hp, trailHp_ - trailSpeed * dt);
  Span(fill.get(), hp, fromRight);
  Span(trail.get(), trailHp_, fromRight);
  if (rd::Image* image = fillImage.get()) {
    rd::Color c = HealthColor(hp);
    // Low health pulses so it is seen out of the corner of an eye.
    if (hp > 0 && hp < kLowHealth) {
      float pulse = 0.5f + 0.5f * std::sin(static_cast<float>(world().time().unscaledTime) * 9.f);
      c = rd::Lerp(c, rd::Color{1, 1, 1, 1}, 0.35f * pulse);
    }
    image->color = c;
  }
}

}  // namespace game
