/*
 * Connects the ad module to the game by filling the slots that other code calls: the analytics
 * sink, the user property reporter, the bridge, the manager's hooks and the list of boot objects.
 * InstallAds only registers these; the manager and the start-up page come into being when
 * BuildAdsObjects runs. The hooks therefore look the manager up at each call and do nothing with
 * ads while there is none.
 */
#include "game/ads/ads_install.h"

#include <memory>

#include "engine/core/registry.h"
#include "engine/core/world.h"
#include "game/ads/ad_bridge_start.h"
#include "game/ads/ad_test_scene.h"
#include "game/ads/ads_manager.h"
#include "game/ads/json_lines_analytics_sink.h"
#include "game/ads/more_game.h"
#include "game/ads/orvane_constant.h"
#include "game/ads/splash_page_control.h"
#include "game/ads/splash_page_view.h"
#include "game/core/boot_scene.h"
#include "game/core/manager.h"
#include "game/core/user_property_reporter.h"
#include "game/online/data_tracking_store.h"

namespace game {

namespace {

class AnalyticsUserProperties final : public UserPropertyReporter {
 public:
  void SendUserProperty(const std::string& name, const std::string& value) override {
    Orvane::Constant::SendUserProperty(name, value);
  }
};

void FillManagerHooks() {
  ManagerHooks& hooks = Manager::hooks;
  hooks.readDataTracking = [] { DataTrackingStore::ReadDataTracking(); };
  hooks.showFullAds = [](const std::string& placement) {
    if (AdsManager* ads = AdsManager::Existing()) ads->ShowFullAds(placement);
  };
  hooks.loadFullAds = [](const std::string& placement) {
    if (AdsManager* ads = AdsManager::Existing()) ads->LoadFullAds(placement);
  };
  // A start-up installed before (a quick fight from the command line) keeps its way into the
  // game; the bridge is still started, so rewarded videos load.
  hooks.startupFlow = [previous = hooks.startupFlow](std::function<void()> done) {
    // The earlier flow was captured when the hooks were filled, so replacing the hook does not
    // lose it. It receives `done` and alone decides when to call it.
    if (previous) {
      StartAdBridge({});
      return previous(std::move(done));
    }
    AdsManager* ads = AdsManager::Existing();
    SplashPageControl* page = ads ? ads->_splashPage.live() : nullptr;
    // Without a live start-up page nobody else would call `done`, so it runs at once and the game
    // still opens.
    if (!page) return done();
    page->Begin(std::move(done));
  };
}

}  // namespace

bool InstallAds(rd::World& world, const AdsInstallOptions& options, std::string* error) {
  // The log is opened before anything is installed, so a failure returns with the other slots
  // untouched.
  if (!options.analyticsLog.empty()) {
    auto sink = JsonLinesAnalyticsSink::Open(options.analyticsLog, error);
    if (!sink) return false;
    AnalyticsSink::Install(std::move(sink));
  }
  UserPropertyReporter::Install(std::make_shared<AnalyticsUserProperties>());
  AdBridge::Install(options.desktopBridge ? std::make_shared<DesktopAdBridge>(world, options.desktop) : nullptr);
  FillManagerHooks();
  AddBootObjects(BuildAdsObjects);
  RegisterAdTestScene(world);
  return true;
}

void RegisterAdsTypes(rd::ComponentRegistry& types) { types.Register<MoreGame>("MoreGame"); }

void BuildAdsObjects(rd::World& world) {
  // The manager survives scene loads and is reused if present, while the page is built anew on
  // each call, so the handle must be pointed at the new one.
  AdsManager* ads = AdsManager::Existing();
  if (!ads) ads = world.CreateObject("AdsManager")->AddComponent<AdsManager>();
  ads->_splashPage.Reset(&BuildSplashPage(world));
}

}  // namespace game
