#pragma once
// The one door to advertising: screens preload and show interstitials by placement and show
// rewarded videos whose reward action runs only once the video was watched to the end. Lives in
// the boot scene and is kept across scene loads; a second copy removes itself.
#include <functional>
#include <memory>
#include <string>

#include "engine/core/singleton.h"
#include "engine/core/object.h"
#include "game/ads/ad_listener_event_args.h"
#include "game/ads/more_games_list.h"
#include "game/core/match_reports.h"
#include "game/core/scene_names.h"

namespace game {

class SplashPageControl;
namespace SDK::Api {
class InterstitialAdControl;
class RewardedAdControl;
}  // namespace SDK::Api

class AdsManager final : public rd::Singleton<AdsManager>, public MatchReports {
 public:
  // What every rewarded request asks the bridge for, whatever the offer.
  static constexpr const char* kRewardPlacement = "reward_ads";
  static constexpr float kContinueAfterDismiss = 0.25f;

  AdsManager();
  ~AdsManager() override;

  void Awake() override;
  void OnDestroy() override;
  // The mode-entry analytics event of a match that was set up.
  void ReportMatchEntered() override;

  // Once, when the bridge has started; `dataMoreGames` is its cross-promotion list.
  void Init(const std::string& dataMoreGames);
  void LoadFullAds(const std::string& placement);
  void ShowFullAds(const std::string& placement);
  void LoadRewarded();
  // Plays a rewarded video when one is ready; `reward` runs once, on the game thread, after the
  // video was watched to the end. `placement` names the offer at the call site only.
  void ShowRewarded(std::function<void()> reward, const std::string& placement);
  // The same, but the reward is dropped if `owner` is gone by the time the video ends.
  void ShowRewarded(std::function<void()> reward, const std::string& placement, rd::Object& owner);
  void ShowBanner();
  void HideBanner();

  // An interstitial is on screen and the game clock is held for it.
  bool HoldsGame() const;

  static bool IsRewardReady();
  static bool IsFullAdsReady();
  static bool IsReadyClick();
  static const std::string& ParamCheck();
  // Back to the start-of-run state (tests install the game more than once).
  static void ResetFlags();

  std::unique_ptr<SDK::Api::InterstitialAdControl> interAdControl;
  std::unique_ptr<SDK::Api::RewardedAdControl> rewardAds;
  rd::Handle<SplashPageControl> _splashPage;  // the boot screen's start-up page, while it lives
  MoreGamesList _moreGamesList;

 private:
  void EnsureInterstitial();
  void EnsureRewarded();
  bool OnSplash() const;
  void ContinueToGame();
  void HoldGame();
  void ReleaseGame();
  void onAdLoaded(const AdListenerEventArgs& e);
  void onAdError(const AdListenerEventArgs& e);
  void onAdDismiss(const AdListenerEventArgs& e);
  void HandleVideoAdLoaded(const AdListenerEventArgs& e);
  void HandleVideoFailToLoad(const AdListenerEventArgs& e);
  void HandleVideoFinish(const AdListenerEventArgs& e);
  void HandleVideoAdsClose(const AdListenerEventArgs& e);

  std::function<void()> reward;
  // The reward's screen when one was given: a reward whose screen is gone is dropped.
  rd::Handle<rd::Object> rewardOwner_;
  bool rewardOwned_ = false;
  bool initDone_ = false;
  bool holdingGame_ = false;

  static inline bool _isFullAdsReady = false;
  static inline bool _isRewardReady = false;
  static inline bool _isReadyClick = false;
  static inline std::string _paramCheck;
};

}  // namespace game
