// The end popups' reward counters: the coin and gem labels count up while coin and gem icons fly
// in one after another, and the counter icon pulses with the coin sound as each coin lands.
#include "game/ingame_ui/end_screen.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/services/services.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "game/core/manager.h"
#include "game/ingame_ui/hud_helpers.h"
#include "game/ingame_ui/ui_game_play_manager.h"
#include "game/strings_sound/sound_manager.h"

namespace game {

namespace {

// The flying icons' scatter draws from its own stream: a reward's show leaves the match's chance alone.
constexpr const char* kRewardStream = "reward icons";
constexpr float kIconPulseScale = 1.2f;
constexpr float kIconPulseTime = 0.05f;
constexpr float kIconGap = 0.05f;               // between two icons' take-offs
constexpr float kToMidTime = 0.6f, kToEndTime = 0.4f;
constexpr float kCoinSpread = 100;               // reference pixels around the take-off point
constexpr float kGemSpread = 150;
// The popup's coins take off from a patch near the bottom left corner.
constexpr int kCoinPatchX = 250, kCoinPatchY = 200, kCoinPatch = 100;

rd::RectTransform* RectOf(const rd::Handle<rd::GameObject>& o) {
  rd::GameObject* g = o.live();
  return g ? g->GetComponent<rd::RectTransform>() : nullptr;
}

rd::Vec2 CanvasCentreOf(const rd::Handle<rd::GameObject>& o) {
  rd::RectTransform* r = RectOf(o);
  return r ? r->CanvasCenter() : rd::Vec2{};
}

// The icons sit at the canvas' top left corner, so their anchored position is a canvas point.
void MoveIcon(rd::World& world, rd::GameObject& icon, rd::Vec2 to, float time, std::function<void()> done) {
  auto* rect = icon.GetComponent<rd::RectTransform>();
  if (!rect) return;
  auto from = std::make_shared<rd::Vec2>();
  rd::TweenOptions options;
  options.onComplete = std::move(done);
  world.tweens().Progress(
      &icon, time, [rect, from] { *from = rect->anchoredPosition; },
      [rect, from, to](float t) { rect->anchoredPosition = *from + (to - *from) * t; }, options);
}

void Count(const rd::Handle<EffectUpScore>& label, float to, float from) {
  if (EffectUpScore* e = label.live()) e->StartEffect(to, from);
}

}  // namespace

void EndScreen::CallStartEffectCoinDefault(int point) {
  Count(textCoinReward, static_cast<float>(point), 0);
  rd::Canvas* canvas = owner_.gameObject().GetComponent<rd::Canvas>();
  float height = canvas ? canvas->referenceSize.y : 1080;
  rd::Random& random = rd::Services::Of(owner_.world()).Stream(kRewardStream);
  FlyIcons(listEffectCoin, [&random, height] {
    return rd::Vec2{static_cast<float>(random.Range(kCoinPatchX, kCoinPatchX + kCoinPatch)),
                    height - static_cast<float>(random.Range(kCoinPatchY, kCoinPatchY + kCoinPatch))};
  }, kCoinSpread, posEndCoin, true);
}

// The doubled reward: the label goes on from the half already shown to the whole, and the coins
// fly from the video button.
void EndScreen::CallStartEffectCoin(int point) {
  Count(textCoinReward, point * 1.5f, point * 0.5f);
  rd::Handle<rd::GameObject> from = posStartEffectCoin;
  FlyIcons(listEffectCoin, [from] { return CanvasCentreOf(from); }, kCoinSpread, posEndCoin, true);
}

void EndScreen::CallStartEffectGemSplash(int gem) {
  int gems = Manager::database ? Manager::database->Gem() : 0;
  Count(textGem, static_cast<float>(gems), static_cast<float>(gems - gem));
  rd::Canvas* canvas = owner_.gameObject().GetComponent<rd::Canvas>();
  rd::Vec2 centre = canvas ? canvas->referenceSize * 0.5f : rd::Vec2{960, 540};
  FlyIcons(listEffectGem, [centre] { return centre; }, kGemSpread, posEndGem, false);
}

// Each icon, kIconGap after the one before: shown at the take-off point, out to a random point
// around it, then into the counter icon, where it disappears.
void EndScreen::FlyIcons(const std::vector<rd::Handle<rd::GameObject>>& icons,
                                 const std::function<rd::Vec2()>& start, float spread,
                                 const rd::Handle<rd::GameObject>& end, bool pulseOnArrival) {
  rd::Random& random = rd::Services::Of(owner_.world()).Stream(kRewardStream);
  for (size_t i = 0; i < icons.size(); ++i) {
    rd::Handle<rd::GameObject> icon = icons[i];
    After(kIconGap * static_cast<float>(i), [this, icon, start, spread, end, pulseOnArrival, &random] {
      rd::GameObject* g = icon.live();
      rd::RectTransform* rect = g ? g->GetComponent<rd::RectTransform>() : nullptr;
      if (!rect) return;
      rd::Vec2 at = start();
      rect->anchoredPosition = at;
      g->SetActive(true);
      rd::Vec2 mid = at + rd::Vec2{random.Range(-spread, spread), random.Range(-spread, spread)};
      MoveIcon(owner_.world(), *g, mid, kToMidTime, [this, icon, end, pulseOnArrival] {
        rd::GameObject* flying = icon.live();
        if (!flying) return;
        MoveIcon(owner_.world(), *flying, CanvasCentreOf(end), kToEndTime, [this, icon, pulseOnArrival] {
          hud::SetShown(icon, false);
          if (pulseOnArrival) ScaleIconCoin();
        });
      });
    });
  }
}

void EndScreen::ScaleIconCoin() { PulseIcon(posEndCoin); }
void EndScreen::ScaleIconGem() { PulseIcon(posEndGem); }

void EndScreen::PulseIcon(const rd::Handle<rd::GameObject>& icon) {
  if (SoundManager* s = SoundManager::Existing()) s->PlaySoundCoin();
  rd::GameObject* o = icon.live();
  if (!o) return;
  rd::Tweens& tweens = owner_.world().tweens();
  rd::Handle<rd::GameObject> target(o);
  rd::TweenOptions back;
  back.onComplete = [&tweens, target] {
    if (rd::GameObject* t = target.live()) tweens.Scale(t, {1, 1}, kIconPulseTime);
  };
  tweens.Scale(o, {kIconPulseScale, kIconPulseScale}, kIconPulseTime, back);
}

void EndScreen::GetGemWatchAdsInter() { AddGems(1); }
void EndScreen::GetGemWatchAdsRewarded() { AddGems(3); }

void EndScreen::AddGems(int gem) {
  Manager* m = Manager::Existing();
  if (!m || !Manager::database) return;
  Manager::database->AddGem(gem);
  m->SaveData();
  CallStartEffectGemSplash(gem);
}

}  // namespace game
