#include <gtest/gtest.h>

#include "ads_fixture.h"
#include "game/ads/spl_page_control.h"
#include "game/ads/spl_page_view.h"

namespace game::testing {
namespace {

class Interstitial : public AdsTest {};

TEST_F(Interstitial, OneLoadAtATimeUntilDismissedOrFailed) {
  EnterScene("Menu1");
  AdsManager* ads = MakeAds();
  EXPECT_EQ(bridge->Count("loadAds play_game"), 0) << "the opening ad belongs to the boot screen";
  ads->LoadFullAds("middle_round");
  ads->LoadFullAds("back_menu");
  EXPECT_EQ(bridge->Count("loadAds middle_round"), 1);
  EXPECT_EQ(bridge->Count("loadAds back_menu"), 0) << "dropped while the first is pending";
  EXPECT_EQ(AdsManager::ParamCheck(), "middle_round");

  bridge->ads->onLoaded("middle_round");
  ads->ShowFullAds("back_menu");
  EXPECT_EQ(bridge->calls.back(), "showAds back_menu") << "a show is always passed on";
  EXPECT_EQ(AdsManager::ParamCheck(), "back_menu");
  bridge->ads->onDismissed("back_menu");
  ads->LoadFullAds("end_game");
  EXPECT_EQ(bridge->Count("loadAds end_game"), 1) << "a dismissed ad frees the slot";

  bridge->ads->onError("end_game", "no fill");
  EXPECT_FALSE(AdsManager::IsFullAdsReady());
  ads->LoadFullAds("end_game");
  EXPECT_EQ(bridge->Count("loadAds end_game"), 2) << "a failed load is retried by the next request";
}

TEST_F(Interstitial, ShowBeforeInitMakesTheWrapperFirst) {
  EnterScene("Menu1");
  auto* ads = world.CreateObject("AdsManager")->AddComponent<AdsManager>();
  ads->ShowFullAds("back_menu");
  EXPECT_EQ(bridge->calls, (std::vector<std::string>{"showAds back_menu"}));
  ASSERT_NE(bridge->ads, nullptr) << "its listener was registered on the way";
}

// On the boot screen the opening ad decides when the game goes on.
class OpeningAd : public AdsTest {
 protected:
  OpeningAd() {
    EnterScene("Splash");
    ads = world.CreateObject("AdsManager")->AddComponent<AdsManager>();
    page = &BuildSplPage(world);
    ads->_splPage.Reset(page);
    page->Begin([this] { ++continued; });
    bridge->start->onFinish(0, "");
  }
  bool PopupShown() const { return page->popupNetwork.get()->activeSelf(); }

  AdsManager* ads = nullptr;
  splPageControl* page = nullptr;
  int continued = 0;
};

TEST_F(OpeningAd, TheBridgeStartsWithItsSettingsAndLoadsTheOpeningAd) {
  EXPECT_EQ(bridge->calls[0], "init " + std::string(ConstantSdk::APPLICATION_ID) + " 10");
  EXPECT_EQ(bridge->calls[1], "initAF");
  EXPECT_EQ(bridge->calls[2], "setDefaultAdsIrl YWRtb2IK");
  EXPECT_EQ(bridge->Count("loadAds play_game"), 1);
  EXPECT_FALSE(AdsManager::IsFullAdsReady()) << "the opening load leaves the flag alone";
  bridge->ads->onLoaded("play_game");
  EXPECT_EQ(bridge->calls.back(), "showAds play_game") << "shown as soon as it is loaded";
}

TEST_F(OpeningAd, DismissedAdContinuesAQuarterSecondLaterAndOnlyOnce) {
  bridge->ads->onLoaded("play_game");
  bridge->ads->onDismissed("play_game");
  EXPECT_EQ(bridge->Count("showAds play_game"), 2) << "asked to show once more";
  Run(0.2f);
  EXPECT_EQ(continued, 0);
  Run(0.1f);
  EXPECT_EQ(continued, 1);
  bridge->ads->onDismissed("play_game");
  Run(12.f);
  EXPECT_EQ(continued, 1) << "a second dismissal and the watchdog find the game already on its way";
}

TEST_F(OpeningAd, AFailedOpeningAdContinuesOnlineAndShowsTheNetworkPopupOffline) {
  system->SetReachable(false);
  bridge->ads->onError("play_game", "no fill");
  EXPECT_EQ(continued, 0);
  EXPECT_TRUE(PopupShown());
  system->SetReachable(true);
  bridge->ads->onError("play_game", "no fill");
  EXPECT_EQ(continued, 1);
  EXPECT_FALSE(PopupShown());
}

}  // namespace
}  // namespace game::testing
