#pragma once
// The ad bridge: the platform's ad library, reached through static-style calls, answering through
// listener objects the game hands it. Every listener call arrives on the game thread. Which bridge
// there is depends on the platform; with none installed the ad wrappers only write log lines.
#include <memory>
#include <string>

namespace game {

class AdsListener {
 public:
  virtual ~AdsListener() = default;
  virtual void onLoaded(const std::string& param) = 0;
  virtual void onError(const std::string& param, const std::string& error) = 0;
  virtual void onDismissed(const std::string& param) = 0;
  virtual void onAdOpened(const std::string& param) = 0;
  virtual void onStartLoad(const std::string& param) = 0;
};

class RewardListener {
 public:
  // The error a rewarded video reports when it closes, watched to the end or not.
  static constexpr const char* kClosed = "onRewardedAdClosed";

  virtual ~RewardListener() = default;
  virtual void onLoaded(const std::string& param) = 0;
  virtual void onSuccess(const std::string& param) = 0;
  virtual void onError(const std::string& param, const std::string& error) = 0;
};

class RequestListener {
 public:
  virtual ~RequestListener() = default;
  virtual void onFinish(int code, const std::string& text) = 0;
  virtual void onUpdate(int) {}
  virtual void onScreenCreated() {}
  virtual void onScreenStart() {}
};

class BannerGListener {
 public:
  virtual ~BannerGListener() = default;
  virtual void onLoaded(const std::string& text) = 0;
  virtual void onError(const std::string& text) = 0;
};

class AdBridge {
 public:
  virtual ~AdBridge() = default;

  // Start-up: `listener->onFinish` follows once, when the library is ready.
  virtual void init(const std::string& applicationId, int timeout, RequestListener* listener) = 0;
  virtual void initAF(const std::string& attributionKey) = 0;
  virtual void setDefaultAdsIrl(const std::string& adUnitId, const std::string& kind) = 0;
  // The cross-promotion list as JSON text (may be empty).
  virtual std::string getMoreApp() = 0;

  // A null listener unregisters; later events then go nowhere.
  virtual void setAdListener(AdsListener* listener) = 0;
  virtual void loadAds(const std::string& placement) = 0;
  virtual void showAds(const std::string& placement) = 0;

  virtual void setRewardAdsListener(RewardListener* listener) = 0;
  virtual void loadRewardVideo(const std::string& placement) = 0;
  virtual void showRewardVideo(const std::string& placement) = 0;

  virtual void showBannerG(const std::string& placement, int position, BannerGListener* listener) = 0;
  virtual void hideBanner() = 0;

  virtual bool isPackageInstalled(const std::string& packageName) = 0;

  // The bridge in use (null: none). Installing replaces the previous one.
  static void Install(std::shared_ptr<AdBridge> bridge);
  static AdBridge* Installed();
};

}  // namespace game
