/*
 * Stands in for the advertising side so that tests can run the ad front without a real network.
 * Calls made through the installed bridge are kept as text for the test to compare, and the
 * listeners handed over are stored so that the test can invoke them itself and choose the outcome.
 * Because the bridge, the flags and the analytics sink are shared by the whole process, the
 * fixture resets them both before and after each test.
 */
#pragma once
// A world with the core test services, an ad bridge that only records what it is asked (the test
// answers for it), and the ad front's process-wide state back at its start-of-run values.
#include <memory>
#include <string>
#include <vector>

#include "game/ads/ad_bridge.h"
#include "game/ads/ads_manager.h"
#include "game/ads/analytics_sink.h"
#include "game/ads/constant_sdk.h"
#include "game/core/constant.h"
#include "tests/unit/game_core/core_fixture.h"

namespace game::testing {

class FakeAdBridge final : public AdBridge {
 public:
  // Nothing answers by itself: the listener is only stored, and the start request stays open until
  // the test calls it.
  void init(const std::string& id, int timeout, RequestListener* l) override {
    calls.push_back("init " + id + " " + std::to_string(timeout));
    start = l;
  }
  void initAF(const std::string&) override { calls.push_back("initAF"); }
  void setDefaultAdsIrl(const std::string&, const std::string& kind) override { calls.push_back("setDefaultAdsIrl " + kind); }
  std::string getMoreApp() override { return moreApps; }
  void setAdListener(AdsListener* l) override { ads = l; }
  void loadAds(const std::string& p) override { calls.push_back("loadAds " + p); }
  void showAds(const std::string& p) override { calls.push_back("showAds " + p); }
  void setRewardAdsListener(RewardListener* l) override { reward = l; }
  void loadRewardVideo(const std::string& p) override { calls.push_back("loadRewardVideo " + p); }
  void showRewardVideo(const std::string& p) override { calls.push_back("showRewardVideo " + p); }
  // The banner listener is dropped, so a test can check that a banner was asked for but cannot
  // answer for it.
  void showBannerG(const std::string& p, int pos, BannerGListener*) override {
    calls.push_back("showBannerG " + p + " " + std::to_string(pos));
  }
  void hideBanner() override { calls.push_back("hideBanner"); }
  bool isPackageInstalled(const std::string& name) override { return name == installedPackage; }

  // Compares the whole recorded text, arguments included: "loadAds" alone does not match "loadAds
  // x".
  int Count(const std::string& call) const {
    int n = 0;
    for (const auto& c : calls) n += c == call;
    return n;
  }

  std::vector<std::string> calls;
  // These are plain pointers that the bridge does not own. Each stays null until the code under
  // test registers a listener.
  AdsListener* ads = nullptr;
  RewardListener* reward = nullptr;
  RequestListener* start = nullptr;
  std::string moreApps;
  std::string installedPackage;
};

class AdsTest : public CoreTest {
 protected:
  AdsTest() {
    AdsManager::ResetFlags();
    ConstantSdk::sdkControl.reset();
    AdBridge::Install(bridge);
  }
  // The destructor runs even when a test stops at a failed assertion, so the shared state does not
  // leak into the next test. The sink is cleared here as well, since derived fixtures install
  // their own.
  ~AdsTest() override {
    ConstantSdk::sdkControl.reset();
    AdBridge::Install(nullptr);
    AnalyticsSink::Install(nullptr);
    AdsManager::ResetFlags();
  }

  // The ad front as the boot scene makes it, started with the bridge's answer.
  AdsManager* MakeAds(const std::string& moreApps = "") {
    AdsManager* ads = world.CreateObject("AdsManager")->AddComponent<AdsManager>();
    ads->Init(moreApps);
    return ads;
  }

  // The member initialiser runs before the constructor's body, so Install already receives a real
  // bridge there.
  std::shared_ptr<FakeAdBridge> bridge = std::make_shared<FakeAdBridge>();
};

}  // namespace game::testing
