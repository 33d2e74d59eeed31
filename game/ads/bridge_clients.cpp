/*
 * Passes calls down to the installed bridge and its answers back up to the controls. Each downward
 * call looks the bridge up anew and does nothing when none is installed. Upward, a listener method
 * wraps its strings in event arguments where needed and invokes the matching event on the control,
 * which is how AdsManager's handlers come to run.
 */
#include "game/ads/bridge_clients.h"

#include "game/ads/interstitial_ad_control.h"
#include "game/ads/rewarded_ad_control.h"
#include "game/ads/sdk_control.h"

namespace game::SDK::Bridge {

namespace {
AdListenerEventArgs EventArgs(const std::string& param, const std::string& error = "") { return {"", param, error}; }
}  // namespace

// --- interstitials

InterstitialClient::~InterstitialClient() {
  // The bridge was given a pointer to this object, so it is taken back before the object dies. A
  // client that never registered leaves the bridge's listener alone, since that may belong to
  // another.
  if (AdBridge* b = AdBridge::Installed(); b && registered_) b->setAdListener(nullptr);
}

void InterstitialClient::RegisterListener() {
  if (AdBridge* b = AdBridge::Installed()) {
    b->setAdListener(this);
    // Set only when a bridge really took the pointer; without one the destructor has nothing to
    // undo.
    registered_ = true;
  }
}

void InterstitialClient::LoadAds(const std::string& placement) {
  if (AdBridge* b = AdBridge::Installed()) b->loadAds(placement);
}

void InterstitialClient::ShowAds(const std::string& placement) {
  if (AdBridge* b = AdBridge::Installed()) b->showAds(placement);
}

void InterstitialClient::onLoaded(const std::string& p) { control_.AdLoaded.Invoke(EventArgs(p)); }
void InterstitialClient::onError(const std::string& p, const std::string& e) { control_.AdError.Invoke(EventArgs(p, e)); }
void InterstitialClient::onDismissed(const std::string& p) { control_.AdDismissed.Invoke(EventArgs(p)); }
void InterstitialClient::onAdOpened(const std::string& p) { control_.AdOpened.Invoke(EventArgs(p)); }
void InterstitialClient::onStartLoad(const std::string& p) { control_.AdStartLoad.Invoke(EventArgs(p)); }

// --- rewarded videos

RewardedClient::~RewardedClient() {
  if (AdBridge* b = AdBridge::Installed(); b && registered_) b->setRewardAdsListener(nullptr);
}

void RewardedClient::RegisterListener() {
  if (AdBridge* b = AdBridge::Installed()) {
    b->setRewardAdsListener(this);
    registered_ = true;
  }
}

void RewardedClient::LoadRewardVideo(const std::string& placement) {
  if (AdBridge* b = AdBridge::Installed()) b->loadRewardVideo(placement);
}

void RewardedClient::ShowRewardVideo(const std::string& placement) {
  if (AdBridge* b = AdBridge::Installed()) b->showRewardVideo(placement);
}

void RewardedClient::onLoaded(const std::string& p) { control_.AdRewardedVideoLoaded.Invoke(EventArgs(p)); }
void RewardedClient::onSuccess(const std::string& p) { control_.AdRewardedVideoSuccess.Invoke(EventArgs(p)); }

void RewardedClient::onError(const std::string& p, const std::string& e) {
  // The bridge has one error call for two outcomes. The text kClosed becomes the close event,
  // after which the manager drops an unpaid reward and loads the next video; other text becomes an
  // error event, which only marks the video as not ready.
  if (e == RewardListener::kClosed)
    control_.AdRewardedVideoClose.Invoke(EventArgs(p, e));
  else
    control_.AdRewardedVideoErrors.Invoke(EventArgs(p, e));
}

// --- start-up and banner

void SDKClient::Init(const std::string& applicationId, int timeout) {
  // The client passes itself as the listener here, so the bridge's answer comes back through its
  // own methods.
  if (AdBridge* b = AdBridge::Installed()) b->init(applicationId, timeout, this);
}

void SDKClient::InitAF(const std::string& attributionKey) {
  if (AdBridge* b = AdBridge::Installed()) b->initAF(attributionKey);
}

void SDKClient::SetDefaultAdsIrl(const std::string& adUnitId) {
  if (AdBridge* b = AdBridge::Installed()) b->setDefaultAdsIrl(adUnitId, kDefaultAdsKind);
}

std::string SDKClient::GetMoreApp() {
  AdBridge* b = AdBridge::Installed();
  // Without a bridge the result is an empty string, so callers need no null check.
  return b ? b->getMoreApp() : std::string();
}

void SDKClient::ShowBanner(const std::string& placement, int position) {
  if (AdBridge* b = AdBridge::Installed()) b->showBannerG(placement, position, this);
}

void SDKClient::HideBanner() {
  if (AdBridge* b = AdBridge::Installed()) b->hideBanner();
}

// This event is what StartAdBridge subscribes to, and it leads on to AdsManager::Init and the
// caller's onReady.
void SDKClient::onFinish(int code, const std::string& text) { control_.onFinish.Invoke(code, text); }
void SDKClient::onLoaded(const std::string& text) { control_.onLoaded.Invoke(text); }
void SDKClient::onError(const std::string& text) { control_.onError.Invoke(text); }

}  // namespace game::SDK::Bridge
