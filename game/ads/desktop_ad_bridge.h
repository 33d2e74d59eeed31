#pragma once
// The ad bridge of the desktop build: ads are our own house ads drawn in the game
// (desktop_ad_card.h). Loads succeed after a short delay; a shown interstitial reports its
// dismissal when closed; a rewarded video reports success only when its finish button is pressed
// after the countdown, and a close every time. Every listener call comes from the game loop's
// timers or buttons, never from inside the call that caused it.
#include <memory>
#include <string>

#include "engine/core/object.h"
#include "game/ads/ad_bridge.h"
#include "game/ads/desktop_ad_card.h"

namespace rd {
class GameObject;
class World;
}  // namespace rd

namespace game {

struct DesktopAdOptions {
  float startDelay = 0.3f;    // real seconds until the start-up answers
  float loadDelay = 0.5f;     // real seconds until a load answers
  float videoSeconds = 5;     // the rewarded video's length
  bool loadsFail = false;     // every load answers with an error (no ads to be had)
  bool answersStart = true;   // false: the start-up never answers (a stuck library)
  std::string moreApps;       // the cross-promotion list handed out
};

class DesktopAdBridge final : public AdBridge {
 public:
  static constexpr const char* kNoFill = "no fill";
  static constexpr const char* kNotLoaded = "no video loaded";

  DesktopAdBridge(rd::World& world, DesktopAdOptions options);
  ~DesktopAdBridge() override;

  void init(const std::string& applicationId, int timeout, RequestListener* listener) override;
  void initAF(const std::string&) override {}
  void setDefaultAdsIrl(const std::string&, const std::string&) override {}
  std::string getMoreApp() override { return options_.moreApps; }

  void setAdListener(AdsListener* listener) override { adListener_ = listener; }
  void loadAds(const std::string& placement) override;
  void showAds(const std::string& placement) override;

  void setRewardAdsListener(RewardListener* listener) override { rewardListener_ = listener; }
  void loadRewardVideo(const std::string& placement) override;
  void showRewardVideo(const std::string& placement) override;

  void showBannerG(const std::string&, int, BannerGListener*) override {}
  void hideBanner() override {}
  bool isPackageInstalled(const std::string&) override { return false; }

  enum class Slot { kEmpty, kLoading, kLoaded };
  Slot interstitial() const { return interstitial_; }
  Slot rewarded() const { return rewarded_; }
  // The card on screen, if any.
  DesktopAdCard* card() const { return card_.get(); }
  const DesktopAdOptions& options() const { return options_; }

 private:
  // Runs fn after `delay` real seconds on the game loop, unless this bridge is gone by then.
  void Later(float delay, std::function<void()> fn);
  rd::GameObject& TimerOwner();
  void OnInterstitialEnd(const std::string& placement);
  void OnVideoEnd(const std::string& placement, AdCardResult result);

  rd::World& world_;
  DesktopAdOptions options_;
  AdsListener* adListener_ = nullptr;
  RewardListener* rewardListener_ = nullptr;
  RequestListener* startListener_ = nullptr;
  Slot interstitial_ = Slot::kEmpty;
  Slot rewarded_ = Slot::kEmpty;
  rd::Handle<DesktopAdCard> card_;
  rd::Handle<rd::GameObject> timerOwner_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace game
