#pragma once
// An ad bridge the test answers by hand: every rewarded video loads at once, and the test says
// whether a shown video was watched to the end, closed early, or reported its success twice.
#include <string>
#include <vector>

#include "game/ads/ad_bridge.h"

namespace game::testing {

class FakeAdBridge final : public AdBridge {
 public:
  RewardListener* reward = nullptr;
  std::vector<std::string> shownVideos;

  void init(const std::string&, int, RequestListener*) override {}
  void initAF(const std::string&) override {}
  void setDefaultAdsIrl(const std::string&, const std::string&) override {}
  std::string getMoreApp() override { return ""; }
  void setAdListener(AdsListener*) override {}
  void loadAds(const std::string&) override {}
  void showAds(const std::string&) override {}
  void setRewardAdsListener(RewardListener* listener) override { reward = listener; }
  void loadRewardVideo(const std::string& placement) override {
    if (reward) reward->onLoaded(placement);
  }
  void showRewardVideo(const std::string& placement) override { shownVideos.push_back(placement); }
  void showBannerG(const std::string&, int, BannerGListener*) override {}
  void hideBanner() override {}
  bool isPackageInstalled(const std::string&) override { return false; }

  void Finish() {
    if (reward) reward->onSuccess("reward_ads");
  }
  void Close() {
    if (reward) reward->onError("reward_ads", RewardListener::kClosed);
  }
};

}  // namespace game::testing
