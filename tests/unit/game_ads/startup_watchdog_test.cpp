/*
 * Checks the ten-second watchdogs that keep the boot screen from waiting forever on the ad
 * library. The fixture builds the splash page and attaches it to the front, but each test sets
 * reachability and calls Begin itself. Time is then advanced to either side of the limit, and the
 * continued counter shows whether the game went on and that it did so once.
 */
#include <gtest/gtest.h>

#include "ads_fixture.h"
#include "engine/ui/button.h"
#include "game/ads/splash_page_control.h"
#include "game/ads/splash_page_view.h"

namespace game::testing {
namespace {

class Watchdog : public AdsTest {
 protected:
  Watchdog() {
    EnterScene("Splash");
    ads = world.CreateObject("AdsManager")->AddComponent<AdsManager>();
    page = &BuildSplashPage(world);
    ads->_splashPage.Reset(page);
  }
  void Begin() { page->Begin([this] { ++continued; }); }
  bool PopupShown() const { return page->popupNetwork.get()->activeSelf(); }

  AdsManager* ads = nullptr;
  SplashPageControl* page = nullptr;
  int continued = 0;
};

TEST_F(Watchdog, ABridgeThatNeverAnswersTimesOut) {
  system->SetReachable(true);
  Begin();
  // The two runs bracket the limit: nothing at 9.9 s, continued by 10.1 s.
  Run(9.9f);
  EXPECT_EQ(continued, 0);
  Run(0.2f);
  EXPECT_EQ(continued, 1);
  Run(20.f);
  EXPECT_EQ(continued, 1);
}

TEST_F(Watchdog, OfflineTheNetworkPopupWaitsForItsButton) {
  system->SetReachable(false);
  Begin();
  EXPECT_FALSE(PopupShown()) << "hidden at the start";
  // Offline, the same timeout opens the popup instead of continuing.
  Run(10.1f);
  EXPECT_EQ(continued, 0);
  ASSERT_TRUE(PopupShown());
  world.Find("ButtonStartGame")->GetComponent<rd::Button>()->Click();
  EXPECT_EQ(continued, 1);
  EXPECT_FALSE(PopupShown());
}

TEST_F(Watchdog, TheSecondWatchdogRunsFromTheBridgesAnswerAndIsNotStoppedByTheAd) {
  system->SetReachable(true);
  Begin();
  Run(6.f);
  bridge->start->onFinish(0, "");
  bridge->ads->onLoaded("play_game");  // the opening ad shows and the player looks at it
  // This reaches 15.9 s after Begin, well past the first limit but 0.1 s short of ten seconds
  // after the answer.
  Run(9.9f);
  EXPECT_EQ(continued, 0) << "the first watchdog was stopped by the answer";
  Run(0.2f);
  EXPECT_EQ(continued, 1) << "ten seconds after the answer the game goes on behind the ad";
  bridge->ads->onDismissed("play_game");
  Run(1.f);
  EXPECT_EQ(continued, 1);
}

// The answer comes after the page has timed out and the scene has changed, yet it must still start
// the rewarded load for the rest of the run.
TEST_F(Watchdog, ALateAnswerStillBringsTheAdFrontUp) {
  system->SetReachable(true);
  Begin();
  Run(10.1f);
  ASSERT_EQ(continued, 1);
  EnterScene("Menu1");
  bridge->start->onFinish(0, "");
  EXPECT_EQ(bridge->Count("loadRewardVideo reward_ads"), 1);
  EXPECT_EQ(bridge->Count("loadAds play_game"), 0) << "no opening ad once the boot screen is gone";
}

}  // namespace
}  // namespace game::testing
