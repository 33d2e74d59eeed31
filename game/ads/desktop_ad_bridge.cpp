/*
 * Plays the part of an ad library with timers on the world's scheduler and a card drawn in the
 * game. A load moves its slot from empty through loading to loaded, or back to empty when loads
 * are set to fail; a show empties the slot and opens the card, whose end callback queues the
 * closing report. Interstitials and videos have separate slots but share one card handle, so a
 * show is refused while a card is up. Listener pointers are read when a timer fires, so an answer
 * goes to whoever is registered then.
 */
#include "game/ads/desktop_ad_bridge.h"

#include "engine/core/world.h"

namespace game {

DesktopAdBridge::DesktopAdBridge(rd::World& world, DesktopAdOptions options)
    : world_(world), options_(std::move(options)) {}

// Queued timers and an open card may still hold callbacks with a raw `this`; they test this flag
// before touching the bridge.
DesktopAdBridge::~DesktopAdBridge() { *alive_ = false; }

// Created on first use, and again if the earlier object has died.
rd::GameObject& DesktopAdBridge::TimerOwner() {
  if (rd::GameObject* o = timerOwner_.live()) return *o;
  rd::GameObject* o = world_.CreateObject("DesktopAdBridge");
  world_.DontDestroyOnLoad(o);
  timerOwner_.Reset(o);
  return *o;
}

// A zero delay still goes through the scheduler, so an answer does not run inside the request.
void DesktopAdBridge::Later(float delay, std::function<void()> fn) {
  std::weak_ptr<bool> alive = alive_;
  world_.scheduler().After(
      &TimerOwner(), delay,
      [alive, fn = std::move(fn)] {
        if (auto a = alive.lock(); a && *a) fn();
      },
      0, true);
}

void DesktopAdBridge::init(const std::string&, int, RequestListener* listener) {
  startListener_ = listener;
  if (!options_.answersStart) return;
  Later(options_.startDelay, [this] {
    // The pointer is cleared before the call, so a listener that calls init again from onFinish
    // keeps its new registration. Of two inits in a row, only the later listener is answered, and
    // once.
    if (RequestListener* l = startListener_) {
      startListener_ = nullptr;
      l->onFinish(0, "");
    }
  });
}

// --- interstitials: one slot, whatever the placement

void DesktopAdBridge::loadAds(const std::string& placement) {
  // A second request during a load is dropped; the pending answer serves both.
  if (interstitial_ == Slot::kLoading) return;
  bool cached = interstitial_ == Slot::kLoaded;
  interstitial_ = Slot::kLoading;
  Later(0, [this, placement] {
    if (adListener_) adListener_->onStartLoad(placement);
  });
  Later(cached ? 0 : options_.loadDelay, [this, placement] {
    bool ok = !options_.loadsFail;
    interstitial_ = ok ? Slot::kLoaded : Slot::kEmpty;
    if (!adListener_) return;
    if (ok)
      adListener_->onLoaded(placement);
    else
      adListener_->onError(placement, kNoFill);
  });
}

void DesktopAdBridge::showAds(const std::string& placement) {
  // An interstitial that isn't ready is ignored without a report, unlike a video, which answers
  // kNotLoaded.
  if (card_.live() || interstitial_ != Slot::kLoaded) return;
  interstitial_ = Slot::kEmpty;
  std::weak_ptr<bool> alive = alive_;
  // The card calls back directly rather than through Later, so it needs its own alive test.
  card_.Reset(&DesktopAdCard::Open(world_, AdCardKind::kInterstitial, 0, [this, alive, placement](AdCardResult) {
    if (auto a = alive.lock(); a && *a) OnInterstitialEnd(placement);
  }));
  Later(0, [this, placement] {
    if (adListener_) adListener_->onAdOpened(placement);
  });
}

void DesktopAdBridge::OnInterstitialEnd(const std::string& placement) {
  Later(0, [this, placement] {
    if (adListener_) adListener_->onDismissed(placement);
  });
}

// --- rewarded videos

void DesktopAdBridge::loadRewardVideo(const std::string& placement) {
  if (rewarded_ != Slot::kEmpty) {
    // Already held: say so again rather than fetch another.
    if (rewarded_ == Slot::kLoaded)
      Later(0, [this, placement] {
        // The slot is tested again because a show may have used the video up since the request.
        if (rewardListener_ && rewarded_ == Slot::kLoaded) rewardListener_->onLoaded(placement);
      });
    return;
  }
  rewarded_ = Slot::kLoading;
  Later(options_.loadDelay, [this, placement] {
    bool ok = !options_.loadsFail;
    rewarded_ = ok ? Slot::kLoaded : Slot::kEmpty;
    if (!rewardListener_) return;
    if (ok)
      rewardListener_->onLoaded(placement);
    else
      rewardListener_->onError(placement, kNoFill);
  });
}

void DesktopAdBridge::showRewardVideo(const std::string& placement) {
  if (card_.live()) return;
  if (rewarded_ != Slot::kLoaded) {
    Later(0, [this, placement] {
      if (rewardListener_) rewardListener_->onError(placement, kNotLoaded);
    });
    return;
  }
  rewarded_ = Slot::kEmpty;
  std::weak_ptr<bool> alive = alive_;
  card_.Reset(&DesktopAdCard::Open(world_, AdCardKind::kRewarded, options_.videoSeconds,
                                   [this, alive, placement](AdCardResult r) {
                                     if (auto a = alive.lock(); a && *a) OnVideoEnd(placement, r);
                                   }));
}

// The success report comes before the close, as a phone's ad library sends them.
void DesktopAdBridge::OnVideoEnd(const std::string& placement, AdCardResult result) {
  Later(0, [this, placement, result] {
    if (!rewardListener_) return;
    if (result == AdCardResult::kFinished) rewardListener_->onSuccess(placement);
    // Tested again because onSuccess may have unregistered the listener. A finished video gives
    // onSuccess, then kClosed; one closed early gives kClosed alone.
    if (rewardListener_) rewardListener_->onError(placement, RewardListener::kClosed);
  });
}

}  // namespace game
