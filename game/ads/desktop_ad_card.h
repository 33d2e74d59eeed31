#pragma once
// The desktop's ad on screen: a house-ad card on a full-screen overlay above every scene.
// An interstitial has a close button; a rewarded video counts down, then enables its finish
// button, and may be closed early (no reward). The buttons carry the names scripts press.
#include <functional>
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/object.h"

namespace rd {
class Button;
class GameObject;
class Image;
class Label;
class World;
}  // namespace rd

namespace game {

enum class AdCardKind { kInterstitial, kRewarded };
enum class AdCardResult { kClosed, kFinished };

class DesktopAdCard final : public rd::Behaviour {
 public:
  using Done = std::function<void(AdCardResult)>;

  static constexpr const char* kOverlayName = "AdOverlay";
  static constexpr const char* kInterstitialClose = "AdInterstitialClose";
  static constexpr const char* kVideoFinish = "AdVideoFinish";
  static constexpr const char* kVideoClose = "AdVideoClose";
  static constexpr const char* kCountdown = "AdVideoCountdown";
  static constexpr float kOpenSeconds = 0.3f;

  // Shows the card; `done` runs once, when a button ends it. The card removes itself then.
  static DesktopAdCard& Open(rd::World& world, AdCardKind kind, float videoSeconds, Done done);

  void Update() override;

  AdCardKind kind() const { return kind_; }
  // Seconds of the video still to watch (0 for an interstitial).
  float remaining() const;
  bool finishEnabled() const;

 private:
  void Build();
  void BuildVideoControls(rd::GameObject& card);
  void End(AdCardResult result);
  double Now() const;

  AdCardKind kind_ = AdCardKind::kInterstitial;
  float videoSeconds_ = 0;
  double openedAt_ = 0;
  Done done_;
  bool ended_ = false;
  bool rewardSounded_ = false;
  rd::Handle<rd::GameObject> card_, cta_;
  rd::Handle<rd::Button> finish_;
  rd::Handle<rd::Label> countdown_;
  rd::Handle<rd::Image> dial_, progress_;
};

}  // namespace game
