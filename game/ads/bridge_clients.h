/*
 * Declares three adapters, each with two sides: a client interface that the wrapper calls and
 * listener interfaces that the bridge calls. A reference to the owning control links the sides, so
 * a bridge answer ends as an event on the control that made the request.
 */
#pragma once
// The clients that talk to the installed ad bridge: each turns a wrapper call into a bridge call
// and the bridge's listener calls into the wrapper's events.
#include "game/ads/ad_bridge.h"
#include "game/ads/sdk_clients.h"

namespace game::SDK {

namespace Api {
// Forward declarations are enough here, because the clients only hold references to the controls.
class InterstitialAdControl;
class RewardedAdControl;
class SDKControl;
}  // namespace Api

namespace Bridge {

// The interstitial adapter. Registration is a separate step from construction, and until it is
// done the bridge has no pointer to send events to.
class InterstitialClient final : public IInterstitialClient, public AdsListener {
 public:
  // The control is held by reference and not owned, so it must outlive the client.
  explicit InterstitialClient(Api::InterstitialAdControl& control) : control_(control) {}
  ~InterstitialClient() override;

  void RegisterListener() override;
  void LoadAds(const std::string& placement) override;
  void ShowAds(const std::string& placement) override;

  void onLoaded(const std::string& param) override;
  void onError(const std::string& param, const std::string& error) override;
  void onDismissed(const std::string& param) override;
  void onAdOpened(const std::string& param) override;
  void onStartLoad(const std::string& param) override;

 private:
  Api::InterstitialAdControl& control_;
  // Remembers whether the bridge holds this object's pointer, so the destructor knows if it has to
  // clear it.
  bool registered_ = false;
};

// The rewarded counterpart, with its own listener slot in the bridge, so either kind can register
// or go away without disturbing the other.
class RewardedClient final : public IRewardedClient, public RewardListener {
 public:
  explicit RewardedClient(Api::RewardedAdControl& control) : control_(control) {}
  ~RewardedClient() override;

  void RegisterListener() override;
  void LoadRewardVideo(const std::string& placement) override;
  void ShowRewardVideo(const std::string& placement) override;

  void onLoaded(const std::string& param) override;
  void onSuccess(const std::string& param) override;
  // A close arrives as an error named RewardListener::kClosed.
  void onError(const std::string& param, const std::string& error) override;

 private:
  Api::RewardedAdControl& control_;
  bool registered_ = false;
};

// Unlike the other two it has no registration step: it hands itself to the bridge as an argument
// of Init and ShowBanner.
class SDKClient final : public ISDKClient, public RequestListener, public BannerGListener {
 public:
  static constexpr const char* kDefaultAdsKind = "YWRtb2IK";

  explicit SDKClient(Api::SDKControl& control) : control_(control) {}

  void Init(const std::string& applicationId, int timeout) override;
  void InitAF(const std::string& attributionKey) override;
  void SetDefaultAdsIrl(const std::string& adUnitId) override;
  std::string GetMoreApp() override;
  void ShowBanner(const std::string& placement, int position) override;
  void HideBanner() override;

  void onFinish(int code, const std::string& text) override;
  void onLoaded(const std::string& text) override;
  void onError(const std::string& text) override;

 private:
  Api::SDKControl& control_;
};

}  // namespace Bridge
}  // namespace game::SDK
