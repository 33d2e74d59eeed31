/*
 * Builds the ad card from nodes on an overlay and animates it each frame from the unscaled clock.
 * Open stores the kind, length, callback and opening time before it calls Build, because Build
 * chooses its controls by kind and, for a video, runs Update at once. The buttons all lead to End,
 * which accepts one valid press, destroys the overlay and hands the result to the callback.
 */
#include "game/ads/desktop_ad_card.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/overlay.h"
#include "engine/ui/rect_transform.h"
#include "game/ads/ad_widgets.h"
#include "game/ads/house_ad_art.h"
#include "game/strings_sound/resource_manager.h"

namespace game {

namespace {

using rd::Color;
using rd::Vec2;
using namespace ad_widgets;

const Color kCard = Color::Rgb(0x1c2130);
const Color kPale = Color::Rgb(0xc9d2e3);
const Color kDark{0.05f, 0.06f, 0.09f, 0.85f};
const Vec2 kCardSize{1240, 800};
// 80 narrower than the card, which leaves 40 on each side, the same as kArtTop above.
const Vec2 kArtSize{1160, 510};
constexpr float kArtTop = 40;
constexpr const char* kDialSprite = "shape_circle";
constexpr const char* kOpenSound = "power_up";
constexpr const char* kRewardReadySound = "coin";

// Without an audio system the card simply stays silent.
void PlaySound(rd::World& world, const char* clip) {
  if (auto* audio = world.GetSystem<rd::Audio>()) audio->PlayOneShot(clip, 0.8f);
}

// Runs from 0 at t = 0 to 1 at t = 1 but overshoots on the way: t = 0.5 gives 1 - 0.3 + 0.35 =
// 1.05.
float EaseOutBack(float t) {
  const float c = 1.4f;
  float u = t - 1;
  return 1 + (c + 1) * u * u * u + c * u * u;
}

}  // namespace

DesktopAdCard& DesktopAdCard::Open(rd::World& world, AdCardKind kind, float videoSeconds, Done done) {
  rd::GameObject& overlay = rd::CreateOverlay(world, kOverlayName);
  auto* card = overlay.AddComponent<DesktopAdCard>();
  card->kind_ = kind;
  // A negative length counts as 0, which makes the reward ready from the first Update.
  card->videoSeconds_ = kind == AdCardKind::kRewarded ? std::max(0.f, videoSeconds) : 0.f;
  card->done_ = std::move(done);
  card->openedAt_ = world.time().unscaledTime;
  card->Build();
  PlaySound(world, kOpenSound);
  return *card;
}

double DesktopAdCard::Now() const { return world().time().unscaledTime; }

void DesktopAdCard::Build() {
  rd::GameObject* card = Node(gameObject(), "AdCard", {0.5f, 0.5f}, {}, kCardSize);
  Box(*card, kCard, 40, 6)->outlineColor = kGold;
  card_.Reset(card);
  // The offset is the art's middle: 40 + 510 / 2 = 295.
  Node(*card, "AdArt", {0.5f, 0}, {0, kArtTop + kArtSize.y * 0.5f}, kArtSize)->AddComponent<HouseAdArt>();
  rd::GameObject* badge = Node(*card, "AdBadge", {0, 0}, {150, 80}, {180, 54});
  Box(*badge, kGold, 12, 4);
  Text(*badge, ResourceManager::GetString("ad_badge"), 28, kInk, rd::HAlign::kCenter, true);
  rd::GameObject* title = Node(*card, "AdTitle", {0, 0}, {380, 612}, {640, 90});
  Text(*title, ResourceManager::GetString("ad_house_title"), 84, Color{1, 1, 1, 1}, rd::HAlign::kLeft, true);
  rd::GameObject* tagline = Node(*card, "AdTagline", {0, 0}, {420, 708}, {720, 90});
  Text(*tagline, ResourceManager::GetString("ad_house_tagline"), 30, kPale, rd::HAlign::kLeft, false);
  // The close button's name depends on the kind, so a script can tell which ad it is closing.
  const char* closeName = kind_ == AdCardKind::kInterstitial ? kInterstitialClose : kVideoClose;
  PillButton(*card, closeName, {1, 0}, {-86, 86}, {84, 84}, kDark, "\u00d7", 64, Color{1, 1, 1, 1})
      ->onClick.AddListener([this] { End(AdCardResult::kClosed); });
  if (kind_ == AdCardKind::kRewarded) {
    BuildVideoControls(*card);
    return;
  }
  // Only a box with text: no click handler is attached, and Update makes it pulse.
  rd::GameObject* cta = Node(*card, "AdCta", {1, 0}, {-230, 655}, {340, 110});
  Box(*cta, kGold, 55, 5);
  Text(*cta, ResourceManager::GetString("ad_house_cta"), 44, kInk, rd::HAlign::kCenter, true);
  cta_.Reset(cta);
}

void DesktopAdCard::BuildVideoControls(rd::GameObject& card) {
  float barY = kArtTop + kArtSize.y - 10;
  rd::GameObject* bar = Node(card, "AdVideoBar", {0.5f, 0}, {0, barY}, {kArtSize.x - 40, 12});
  Box(*bar, Color{0, 0, 0, 0.55f}, 6);
  // The fill starts with no width; Update widens it towards 1120, the width of the bar.
  rd::GameObject* fill = world().CreateObject("AdVideoProgress", bar);
  fill->AddComponent<rd::RectTransform>()->SetFixed({0, 0.5f}, {0, 0.5f}, {}, {0, 12});
  progress_.Reset(Box(*fill, kGold, 6));
  rd::GameObject* pill = Node(card, "AdVideoTimer", {1, 0}, {-380, 86}, {460, 72});
  Box(*pill, kDark, 36);
  rd::GameObject* track = Node(*pill, "AdVideoDialTrack", {0, 0.5f}, {40, 0}, {48, 48});
  Box(*track, Color{1, 1, 1, 0.18f}, 0)->sprite = kDialSprite;
  rd::GameObject* dial = Node(*track, "AdVideoDial", {0.5f, 0.5f}, {}, {48, 48});
  dial_.Reset(Box(*dial, kGold, 0));
  dial_.get()->sprite = kDialSprite;
  dial_.get()->fill = rd::ImageFill::kRadial360;
  rd::GameObject* text = Node(*pill, kCountdown, {0, 0.5f}, {260, 0}, {370, 60});
  countdown_.Reset(Text(*text, "", 26, Color{1, 1, 1, 1}, rd::HAlign::kLeft, true));
  countdown_.get()->style.wrap = false;
  rd::Button* finish = PillButton(card, kVideoFinish, {1, 0}, {-230, 655}, {340, 110}, kGold,
                                  ResourceManager::GetString("login_claim"), 44, kInk);
  finish->onClick.AddListener([this] { End(AdCardResult::kFinished); });
  finish_.Reset(finish);
  // Sets the countdown text and locks the finish button before the card is first seen. It must
  // come last, since Update reaches the controls through the handles filled above.
  Update();
}

// The times are subtracted as doubles and only the difference is narrowed, so a long session
// doesn't coarsen the countdown. A 5 second video opened at 100 has 3 left at 102 and 0 from 105
// on.
float DesktopAdCard::remaining() const {
  return std::max(0.f, videoSeconds_ - static_cast<float>(Now() - openedAt_));
}

bool DesktopAdCard::finishEnabled() const {
  rd::Button* finish = finish_.get();
  return finish && finish->interactable;
}

void DesktopAdCard::Update() {
  float age = static_cast<float>(Now() - openedAt_);
  if (rd::GameObject* card = card_.get()) {
    // The card pops in from 0.85 of its size, slightly passes full size and rests at 1 after
    // kOpenSeconds; halfway it stands at 0.85 + 0.15 * 1.05 = 1.0075.
    float s = 0.85f + 0.15f * EaseOutBack(std::min(1.f, age / kOpenSeconds));
    card->transform.SetLocalScale({s, s});
  }
  if (rd::GameObject* cta = cta_.get()) {
    float s = 1 + 0.05f * std::sin(age * 6.f);
    cta->transform.SetLocalScale({s, s});
  }
  if (kind_ != AdCardKind::kRewarded) return;
  float left = remaining();
  // A zero length counts as fully watched, which avoids dividing by it. With 2 of 5 seconds left,
  // watched is 0.6: the bar is 672 wide and the dial 0.4 full.
  float watched = videoSeconds_ > 0 ? 1 - left / videoSeconds_ : 1;
  bool ready = left <= 0;
  if (rd::Image* dial = dial_.get()) dial->fillAmount = ready ? 1 : 1 - watched;
  if (rd::Image* bar = progress_.get()) {
    auto* rt = bar->gameObject().GetComponent<rd::RectTransform>();
    rt->sizeDelta.x = (kArtSize.x - 40) * watched;
  }
  // Rounding up keeps the count from showing 0 while the button is still locked: 2.1 seconds left
  // reads 3.
  if (rd::Label* label = countdown_.get())
    label->text = ready ? ResourceManager::GetString("ad_reward_ready")
                        : ResourceManager::GetString("ad_reward_countdown", static_cast<int>(std::ceil(left)));
  if (rd::Button* finish = finish_.get()) {
    finish->interactable = ready;
    float s = ready ? 1 + 0.05f * std::sin(age * 6.f) : 1;
    finish->transform().SetLocalScale({s, s});
  }
  // Ready holds on every later frame, so the flag limits the sound to one playing.
  if (ready && !rewardSounded_) {
    rewardSounded_ = true;
    PlaySound(world(), kRewardReadySound);
  }
}

void DesktopAdCard::End(AdCardResult result) {
  if (ended_) return;
  // The clock is checked here as well, so a finish that arrives early has no effect even if the
  // button's state let it through.
  if (result == AdCardResult::kFinished && remaining() > 0) return;
  ended_ = true;
  world().Destroy(&gameObject());
  // The callback is moved out first, so the call no longer rests on a member of the card just
  // destroyed.
  Done done = std::move(done_);
  if (done) done(result);
}

}  // namespace game
