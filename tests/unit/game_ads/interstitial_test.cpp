/*
 * Checks interstitial ads through a recording bridge: tests call AdsManager, fire the bridge's
 * listener callbacks by hand, and read back the recorded calls and flags. The first fixture covers
 * ads inside the game: the single load slot, shows passed straight on, and the hold on the game
 * clock while an ad is open. The second fixture covers the boot screen, where the opening ad is
 * loaded and shown without being asked for and its end lets the page continue. The scene is
 * entered before the front is made, since the opening load depends on being on the boot screen.
 */
#include <gtest/gtest.h>

#include "ads_fixture.h"
#include "game/ads/splash_page_control.h"
#include "game/ads/splash_page_view.h"

namespace game::testing {
namespace {

class Interstitial : public AdsTest {};

// The slot is taken by the load request, not by the answer. A second request is dropped rather
// than queued, and either a dismissal or an error frees the slot.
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
  // ParamCheck follows the latest accepted request, load or show: it stayed at middle_round when
  // the back_menu load was dropped, and moves now with the show.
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
  // Comparing the whole list also proves that this path requests no interstitial or rewarded load.
  EXPECT_EQ(bridge->calls, (std::vector<std::string>{"showAds back_menu"}));
  ASSERT_NE(bridge->ads, nullptr) << "its listener was registered on the way";
}

// An ad over a round must not let the round run on unseen: the game clock stands still from the
// ad's opening to its dismissal, whatever the scale was, and the scale is left to its owners.
TEST_F(Interstitial, AnOpenAdHoldsTheGameClockUntilDismissed) {
  EnterScene("GamePlay");
  AdsManager* ads = MakeAds();
  world.time().timeScale = 0.5f;  // slow motion, say, when the ad opens
  bridge->ads->onAdOpened("middle_round");
  bridge->ads->onAdOpened("middle_round");  // reported twice: still one hold
  EXPECT_TRUE(ads->HoldsGame());
  double before = world.time().time;
  // Changing the scale during the hold must not restart the clock, so the hold has to be kept
  // apart from timeScale.
  world.time().timeScale = 1;  // the old round's slow motion ends under the ad
  Run(1.f);
  EXPECT_EQ(world.time().time, before) << "no game time passes under the ad";
  bridge->ads->onError("middle_round", "no fill");  // a load failing meanwhile closes nothing
  Run(0.1f);
  EXPECT_EQ(world.time().time, before);

  bridge->ads->onDismissed("middle_round");
  EXPECT_FALSE(ads->HoldsGame());
  Run(1.f);
  EXPECT_NEAR(world.time().time - before, 1.0, 0.03) << "the clock runs again at the owners' scale";
  // Holds are counted, so releasing twice for one ad would upset the count for other holders.
  bridge->ads->onDismissed("middle_round");
  EXPECT_EQ(world.time().holds, 0) << "a second dismissal releases nothing more";
}

// Destroying the front while its ad is open means no dismissal can reach it, so it has to give
// back its hold itself or the clock would stay stopped.
TEST_F(Interstitial, AnAdFrontGoneReleasesItsHold) {
  EnterScene("GamePlay");
  AdsManager* ads = MakeAds();
  bridge->ads->onAdOpened("end_game");
  world.Destroy(&ads->gameObject());
  Run(0.1f);
  EXPECT_EQ(world.time().holds, 0);
}

// On the boot screen the opening ad decides when the game goes on.
class OpeningAd : public AdsTest {
 protected:
  // The start-up answer is given last, once the page is attached to the front and has its continue
  // callback, so each test begins with the opening ad requested and not yet answered.
  OpeningAd() {
    EnterScene("Splash");
    ads = world.CreateObject("AdsManager")->AddComponent<AdsManager>();
    page = &BuildSplashPage(world);
    ads->_splashPage.Reset(page);
    page->Begin([this] { ++continued; });
    bridge->start->onFinish(0, "");
  }
  bool PopupShown() const { return page->popupNetwork.get()->activeSelf(); }

  AdsManager* ads = nullptr;
  SplashPageControl* page = nullptr;
  int continued = 0;
};

TEST_F(OpeningAd, TheBridgeStartsWithItsSettingsAndLoadsTheOpeningAd) {
  EXPECT_EQ(bridge->calls[0], "init " + std::string(ConstantSdk::APPLICATION_ID) + " 10");
  EXPECT_EQ(bridge->calls[1], "initAF");
  EXPECT_EQ(bridge->calls[2], "setDefaultAdsIrl YWRtb2IK");
  EXPECT_EQ(bridge->Count("loadAds play_game"), 1);
  // Because the opening load does not take the slot, an ordinary interstitial request is not
  // blocked by it.
  EXPECT_FALSE(AdsManager::IsFullAdsReady()) << "the opening load leaves the flag alone";
  bridge->ads->onLoaded("play_game");
  EXPECT_EQ(bridge->calls.back(), "showAds play_game") << "shown as soon as it is loaded";
}

// One show comes from the load and the second from the dismissal. The page has not continued 0.2 s
// after the dismissal and has by 0.3 s.
TEST_F(OpeningAd, DismissedAdContinuesAQuarterSecondLaterAndOnlyOnce) {
  bridge->ads->onLoaded("play_game");
  bridge->ads->onDismissed("play_game");
  EXPECT_EQ(bridge->Count("showAds play_game"), 2) << "asked to show once more";
  Run(0.2f);
  EXPECT_EQ(continued, 0);
  Run(0.1f);
  EXPECT_EQ(continued, 1);
  bridge->ads->onDismissed("play_game");
  // Twelve seconds outlast both the quarter-second delay of the second dismissal and the
  // ten-second watchdog.
  Run(12.f);
  EXPECT_EQ(continued, 1) << "a second dismissal and the watchdog find the game already on its way";
}

// Reachability is looked at on each error report: the same error first leaves the page waiting
// behind the popup, then hides the popup and continues once the network is back.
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
