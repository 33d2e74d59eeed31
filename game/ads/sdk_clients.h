#pragma once
// What an ad wrapper asks of its client. The client either talks to the ad bridge or, on a
// platform without one, only writes a log line (sdk_client_factory.h picks).
#include <string>

namespace game::SDK {

class IInterstitialClient {
 public:
  virtual ~IInterstitialClient() = default;
  virtual void RegisterListener() = 0;
  virtual void LoadAds(const std::string& placement) = 0;
  virtual void ShowAds(const std::string& placement) = 0;
};

class IRewardedClient {
 public:
  virtual ~IRewardedClient() = default;
  virtual void RegisterListener() = 0;
  virtual void LoadRewardVideo(const std::string& placement) = 0;
  virtual void ShowRewardVideo(const std::string& placement) = 0;
};

class ISDKClient {
 public:
  virtual ~ISDKClient() = default;
  virtual void Init(const std::string& applicationId, int timeout) = 0;
  virtual void InitAF(const std::string& attributionKey) = 0;
  virtual void SetDefaultAdsIrl(const std::string& adUnitId) = 0;
  virtual std::string GetMoreApp() = 0;
  virtual void ShowBanner(const std::string& placement, int position) = 0;
  virtual void HideBanner() = 0;
};

}  // namespace game::SDK
