#pragma once
// The clients of a platform without an ad bridge: every call writes one log line and nothing
// else happens, so no ad loads, no event is raised and no reward is granted.
#include "game/ads/sdk_clients.h"

namespace game::SDK::Common {

class DummyInterstitialClient final : public IInterstitialClient {
 public:
  void RegisterListener() override;
  void LoadAds(const std::string& placement) override;
  void ShowAds(const std::string& placement) override;
};

class DummyRewardedClient final : public IRewardedClient {
 public:
  void RegisterListener() override;
  void LoadRewardVideo(const std::string& placement) override;
  void ShowRewardVideo(const std::string& placement) override;
};

class DummySDKClient final : public ISDKClient {
 public:
  void Init(const std::string& applicationId, int timeout) override;
  void InitAF(const std::string& attributionKey) override;
  void SetDefaultAdsIrl(const std::string& adUnitId) override;
  std::string GetMoreApp() override;
  void ShowBanner(const std::string& placement, int position) override;
  void HideBanner() override;
};

}  // namespace game::SDK::Common
