/*
 * Turns each reported blow into a flash, a sound and, for strong ones, a brief freeze or a shake.
 * Struck starts the effects and Update ends them. Flashes age on the game clock, while the freeze
 * and shake are timed on the unscaled clock, which the freeze does not slow.
 */
#include "game/duel/hit_feedback.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_source.h"
#include "engine/core/field_reader.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/painter.h"
#include "engine/render/sorting_layer.h"
#include "game/duel/game_manager.h"

namespace game {

// 6 m/s gives 0.6, which is already a heavy blow; 10 and above give 1.
float BlowStrength(float weaponSpeed) { return std::clamp(weaponSpeed / 10.f, 0.f, 1.f); }

// Strength 0 gives 0.3, 0.5 gives 0.65 and 1 gives full volume.
float ImpactLoudness(float strength) { return 0.3f + 0.7f * std::clamp(strength, 0.f, 1.f); }

rd::Vec2 ShakeOffset(float amplitude, float age, float seconds) {
  if (age < 0 || age >= seconds || seconds <= 0) return {};
  float fade = 1 - age / seconds;
  // Squaring makes the wobble die quickly: amplitude 0.3 is down to 0.075 halfway through.
  float size = amplitude * fade * fade;
  // Two unrelated frequencies per axis, so the wobble does not look like a circle.
  return {size * std::sin(age * 71.f) * std::cos(age * 23.f), size * std::sin(age * 53.f + 1.3f)};
}

HitFlashes::HitFlashes() {
  sortingLayer = rd::kSortingEffects;
  orderInLayer = 100;
}

void HitFlashes::Add(rd::GameObject& part, rd::Vec2 at, float strength) {
  // The radius runs from 0.3 for the lightest blow to 0.6 for the hardest.
  flashes_.push_back({rd::Handle<rd::GameObject>(&part), at - part.transform.position(), 0.3f + 0.3f * strength});
}

void HitFlashes::Age(float dt) {
  for (Flash& f : flashes_) f.age += dt;
  // A flash also goes when its part no longer exists.
  std::erase_if(flashes_, [this](const Flash& f) { return f.age >= seconds || !f.part.get(); });
}

// A hot white core in two soft rings that shrink and fade out.
void HitFlashes::Draw(rd::Painter& painter, const rd::DrawContext&) {
  for (const Flash& f : flashes_) {
    rd::GameObject* part = f.part.get();
    if (!part) continue;
    float life = 1 - f.age / seconds;
    rd::Vec2 at = part->transform.position() + f.offset;
    float r = f.radius * (0.6f + 0.4f * life);
    // Painted from largest to smallest so the core ends up on top.
    painter.FillCircle(at, r * 1.6f, rd::Fill::Solid({1, 0.85f, 0.6f, 0.25f * life * alpha}));
    painter.FillCircle(at, r, rd::Fill::Solid({1, 1, 0.9f, 0.55f * life * alpha}));
    painter.FillCircle(at, r * 0.5f, rd::Fill::Solid({1, 1, 1, 0.95f * life * alpha}));
  }
}

void HitFeedback::Awake() {
  // Either component may be absent; the uses below check for null.
  flashes_ = gameObject().GetComponent<HitFlashes>();
  sound_ = gameObject().GetComponent<rd::AudioSource>();
}

void HitFeedback::Struck(rd::GameObject& part, rd::Vec2 at, float strength, bool knockout) {
  if (flashes_) flashes_->Add(part, at, strength);
  // A knockout sounds like a full blow even if the hit was light, but its flash keeps the real
  // strength.
  PlayImpact(knockout ? 1.f : strength);
  if (strength >= kHeavyBlow || knockout) StartHitStop();
  if (knockout) shakeStart_ = world().time().unscaledTime;
}

void HitFeedback::PlayImpact(float strength) {
  if (!sound_) return;
  const GameManager* config = GameManager::Existing();
  float volume = config ? config->Volume : 1.f;
  sound_->SetClip(strength >= kHeavyBlow ? heavyClip : impactClip);
  sound_->SetVolume(volume * ImpactLoudness(strength));
  sound_->Play();
}

// Only normal play is frozen: under a pause, an ad or the round's slow motion the clock is
// someone else's.
void HitFeedback::StartHitStop() {
  rd::Time& time = world().time();
  if (stopping()) {
    // A new heavy blow restarts the wait from now; the stops do not add up.
    stopUntil_ = time.unscaledTime + hitStopSeconds;
    return;
  }
  if (time.timeScale != 1.f) return;
  time.timeScale = kHitStopScale;
  stopUntil_ = time.unscaledTime + hitStopSeconds;
}

void HitFeedback::EndHitStop() {
  rd::Time& time = world().time();
  // Restores the clock only if the scale is still the one set here, so a pause begun meanwhile
  // stays.
  if (time.timeScale == kHitStopScale) time.timeScale = 1.f;
  stopUntil_ = -1;
}

void HitFeedback::Update() {
  if (flashes_) flashes_->Age(world().time().deltaTime);
  // On the game clock, slowed to 0.01, a stop of 0.06 seconds would last 6.
  double now = world().time().unscaledTime;
  if (stopping() && now >= stopUntil_) EndHitStop();
  if (!shaking()) return;
  float age = static_cast<float>(now - shakeStart_);
  rd::Vec2 offset = ShakeOffset(shakeAmplitude, age, shakeSeconds);
  // On the last pass the offset is zero, so the camera is back in place before the shake is marked
  // over.
  if (rd::Camera* c = camera.get()) c->shake = offset;
  if (age >= shakeSeconds) shakeStart_ = -1;
}

// A scene left in the middle of a stop or a shake must not leave the clock frozen or the next
// scene's camera shaken.
void HitFeedback::OnDisable() {
  if (stopping()) EndHitStop();
  if (rd::Camera* c = camera.get()) c->shake = {};
  shakeStart_ = -1;
}

void HitFeedback::Fields(HitFeedback& h, rd::FieldReader& f) {
  f.Float("hitStopSeconds", &h.hitStopSeconds, 0, 0.5f).Float("shakeSeconds", &h.shakeSeconds, 0, 2);
  f.Float("shakeAmplitude", &h.shakeAmplitude, 0, 5).Ref("camera", &h.camera);
  f.String("impactClip", &h.impactClip).String("heavyClip", &h.heavyClip);
}

void HitFlashes::Fields(HitFlashes& h, rd::FieldReader& f) {
  // The lower limit keeps Draw from dividing by zero.
  f.Float("seconds", &h.seconds, 0.01f, 2);
}

}  // namespace game
