/*
 * Turns ad events into game actions for interstitials and rewarded videos. Each kind has a
 * control, created on first need, whose listeners call back into this object. Load requests and
 * the events that answer them move static flags that screens can poll; events during a showing
 * hold or release the clock, pay the reward or start the next load. The splash scene takes its own
 * branches: an interstitial is shown there as soon as it loads, and its end or failure decides how
 * the start-up page goes on.
 */
#include "game/ads/ads_manager.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/services/services.h"
#include "game/ads/interstitial_ad_control.h"
#include "game/ads/rewarded_ad_control.h"
#include "game/ads/constant_sdk.h"
#include "game/ads/orvane_constant.h"
#include "game/ads/splash_page_control.h"
#include "game/core/constant.h"
#include "game/core/scene_names.h"

namespace game {

AdsManager::AdsManager() = default;
AdsManager::~AdsManager() = default;

void AdsManager::Awake() {
  // A second copy leaves before it binds itself as MatchReports, so the first one stays the
  // receiver.
  if (AdsManager* first = Existing(); first && first != this) {
    world().Destroy(&gameObject());
    return;
  }
  world().DontDestroyOnLoad(&gameObject());
  world().context().Bind<MatchReports>(*this, *this);
}

void AdsManager::ReportMatchEntered() { Orvane::Constant::LogLevelStatusEnterMode(); }

void AdsManager::OnDestroy() {
  // Gives back a clock hold still open when the manager goes away mid-ad; otherwise the count
  // would stay raised with nobody left to lower it.
  ReleaseGame();
  world().context().Unbind<MatchReports>(*this);
}

void AdsManager::Init(const std::string& dataMoreGames) {
  if (initDone_) return;
  initDone_ = true;
  _moreGamesList = ParseMoreGamesList(dataMoreGames);
  EnsureInterstitial();
  // Only the boot screen asks for its opening ad here; elsewhere screens request interstitials
  // through LoadFullAds.
  if (OnSplash()) interAdControl->LoadAds(Constant::ADS_PLAY_GAME);
  EnsureRewarded();
  LoadRewarded();
}

void AdsManager::EnsureInterstitial() {
  // Reached from several entry points, so an existing control is kept; a second pass would
  // subscribe the handlers twice. The listeners may capture `this` because the manager owns the
  // control.
  if (interAdControl) return;
  interAdControl = std::make_unique<SDK::Api::InterstitialAdControl>();
  interAdControl->RegisterListener();
  interAdControl->AdLoaded.AddListener([this](const AdListenerEventArgs& e) { onAdLoaded(e); });
  interAdControl->AdError.AddListener([this](const AdListenerEventArgs& e) { onAdError(e); });
  interAdControl->AdDismissed.AddListener([this](const AdListenerEventArgs& e) { onAdDismiss(e); });
  interAdControl->AdOpened.AddListener([this](const AdListenerEventArgs&) { HoldGame(); });
}

void AdsManager::EnsureRewarded() {
  if (rewardAds) return;
  rewardAds = std::make_unique<SDK::Api::RewardedAdControl>();
  rewardAds->RegisterListener();
  rewardAds->AdRewardedVideoErrors.AddListener([this](const AdListenerEventArgs& e) { HandleVideoFailToLoad(e); });
  rewardAds->AdRewardedVideoLoaded.AddListener([this](const AdListenerEventArgs& e) { HandleVideoAdLoaded(e); });
  rewardAds->AdRewardedVideoSuccess.AddListener([this](const AdListenerEventArgs& e) { HandleVideoFinish(e); });
  rewardAds->AdRewardedVideoClose.AddListener([this](const AdListenerEventArgs& e) { HandleVideoAdsClose(e); });
}

// --- interstitials

void AdsManager::LoadFullAds(const std::string& placement) {
  if (_isFullAdsReady) return;
  // Raised before the answer arrives, so the flag means "requested or loaded" and repeated calls
  // do not stack up loads. An error or a dismissal outside the splash scene lowers it and allows
  // the next request.
  _isFullAdsReady = true;
  _paramCheck = placement;
  EnsureInterstitial();
  interAdControl->LoadAds(placement);
}

void AdsManager::ShowFullAds(const std::string& placement) {
  _paramCheck = placement;
  EnsureInterstitial();
  interAdControl->ShowAds(placement);
}

bool AdsManager::OnSplash() const { return world().activeScene() == kSplashScene; }

void AdsManager::ContinueToGame() {
  if (SplashPageControl* page = _splashPage.live()) page->StartGame();
}

void AdsManager::onAdLoaded(const AdListenerEventArgs&) {
  if (OnSplash())
    interAdControl->ShowAds(Constant::ADS_PLAY_GAME);
  else
    _isFullAdsReady = true;
}

void AdsManager::onAdError(const AdListenerEventArgs&) {
  // Outside the splash scene a failure only clears the flag. On the splash scene the player is
  // waiting: with internet the game goes on without the ad, without it the page shows its network
  // popup.
  if (!OnSplash()) {
    _isFullAdsReady = false;
    return;
  }
  if (rd::Services::Of(world()).system().InternetReachable())
    ContinueToGame();
  else if (SplashPageControl* page = _splashPage.live())
    page->ShowNetworkPopup();
}

void AdsManager::onAdDismiss(const AdListenerEventArgs&) {
  ReleaseGame();
  if (!OnSplash()) {
    _isFullAdsReady = false;
    return;
  }
  interAdControl->ShowAds(Constant::ADS_PLAY_GAME);
  // The page goes on 0.25 seconds after the dismissal, not inside the event handler.
  Invoke(kContinueAfterDismiss, [this] { ContinueToGame(); });
}

// A full-screen ad covers whatever is behind it, a live round included: the game clock stands
// still from the moment it opens until it is dismissed, so nothing is played (or lost) unseen.
void AdsManager::HoldGame() {
  // `holds` is a shared count, so this object may add at most one. Two opened events in a row
  // still raise it by 1, and the single release brings it back.
  if (holdingGame_) return;
  holdingGame_ = true;
  world().time().holds += 1;
}

void AdsManager::ReleaseGame() {
  if (!holdingGame_) return;
  holdingGame_ = false;
  world().time().holds -= 1;
}

bool AdsManager::HoldsGame() const { return holdingGame_; }

// --- rewarded videos

void AdsManager::LoadRewarded() {
  EnsureRewarded();
  rewardAds->LoadRewardVideo(kRewardPlacement);
}

void AdsManager::ShowRewarded(std::function<void()> action, const std::string&) {
  // There are three outcomes. A ready video stores the action and plays; with none ready but the
  // last load answered, the click starts a new load; while that load is pending nothing happens.
  // In the last two cases the action is dropped.
  if (_isRewardReady) {
    reward = std::move(action);
    rewardOwner_.Reset();
    rewardOwned_ = false;
    rewardAds->ShowRewardVideo(kRewardPlacement);
  } else if (_isReadyClick) {
    _isReadyClick = false;
    LoadRewarded();
  }
}

void AdsManager::ShowRewarded(std::function<void()> action, const std::string& placement, rd::Object& owner) {
  // Readiness is read before the inner call, which also clears any previous owner. The owner is
  // therefore recorded afterwards, and only if a video was actually requested to show.
  bool showing = _isRewardReady;
  ShowRewarded(std::move(action), placement);
  if (!showing) return;
  rewardOwner_.Reset(&owner);
  rewardOwned_ = true;
}

void AdsManager::HandleVideoAdLoaded(const AdListenerEventArgs&) {
  _isRewardReady = true;
  _isReadyClick = true;
}

void AdsManager::HandleVideoFailToLoad(const AdListenerEventArgs&) {
  // Not ready, but answered: the next click may ask for another video.
  _isRewardReady = false;
  _isReadyClick = true;
}

// The action is taken out before it runs: a second success report, or one after the close, finds
// nothing to pay.
void AdsManager::HandleVideoFinish(const AdListenerEventArgs&) {
  std::function<void()> action = std::move(reward);
  // A moved-from std::function is left in an unspecified state, so it is emptied explicitly.
  reward = nullptr;
  // rewardOwned_ tells "no owner was given", which still pays, from "the owner is gone", which
  // does not.
  bool ownerGone = rewardOwned_ && !rewardOwner_.live();
  rewardOwned_ = false;
  rewardOwner_.Reset();
  if (action && !ownerGone) action();
}

void AdsManager::HandleVideoAdsClose(const AdListenerEventArgs&) {
  // A close without an earlier success drops the action unpaid. After a success it is already
  // empty.
  reward = nullptr;
  rewardOwned_ = false;
  rewardOwner_.Reset();
  if (!_isRewardReady) return;
  // The video was used up by this showing, so the flag falls and the next one is requested right
  // away.
  _isRewardReady = false;
  LoadRewarded();
}

// --- banner (no screen shows one)

void AdsManager::ShowBanner() {
  if (ConstantSdk::sdkControl) ConstantSdk::sdkControl->ShowBanner(ConstantSdk::BANNER_PLACEMENT, ConstantSdk::BANNER_POSITION);
}

void AdsManager::HideBanner() {
  if (ConstantSdk::sdkControl) ConstantSdk::sdkControl->HideBanner();
}

// --- flags

bool AdsManager::IsRewardReady() { return _isRewardReady; }
bool AdsManager::IsFullAdsReady() { return _isFullAdsReady; }
bool AdsManager::IsReadyClick() { return _isReadyClick; }
const std::string& AdsManager::ParamCheck() { return _paramCheck; }

// These flags are static and outlive any one manager; members such as initDone_ are not touched
// here.
void AdsManager::ResetFlags() {
  _isFullAdsReady = false;
  _isRewardReady = false;
  _isReadyClick = false;
  _paramCheck.clear();
}

}  // namespace game
