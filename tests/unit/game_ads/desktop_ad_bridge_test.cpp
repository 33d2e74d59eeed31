/*
 * Drives the real AdsManager over DesktopAdBridge and checks what loads, shows and button presses
 * lead to as world time is stepped forward. A test first calls the fixture's Install, which sets
 * up bridge, scene and front in that order. It then asks the front for ads, advances time with Run
 * or Frame, and presses the card's buttons by object name. Outcomes are read from the bridge's
 * slot and card, from AdsManager's static flags and from the paid counter.
 */
#include <gtest/gtest.h>

#include "ads_fixture.h"
#include "engine/ui/button.h"
#include "game/ads/desktop_ad_bridge.h"

namespace game::testing {
namespace {

DesktopAdOptions Options(float loadDelay, float videoSeconds = 5, bool loadsFail = false) {
  DesktopAdOptions o;
  o.loadDelay = loadDelay;
  o.videoSeconds = videoSeconds;
  o.loadsFail = loadsFail;
  return o;
}

// The desktop bridge under the real ad front: loads, the card's buttons and what they report.
class DesktopBridge : public AdsTest {
 protected:
  // The bridge goes in before MakeAds because making the front already requests the first rewarded
  // video, and that request has to reach this bridge.
  void Install(DesktopAdOptions options = {}) {
    desktop = std::make_shared<DesktopAdBridge>(world, options);
    AdBridge::Install(desktop);
    EnterScene("Menu1");
    ads = MakeAds();
  }
  rd::Button* ButtonNamed(const char* name) {
    rd::GameObject* o = world.Find(name);
    return o ? o->GetComponent<rd::Button>() : nullptr;
  }
  // A missing button and a disabled one both give false, without running a frame. After a click,
  // two frames pass so that the bridge's report and the card's removal can take effect before the
  // caller checks.
  bool Press(const char* name) {
    rd::Button* b = ButtonNamed(name);
    if (!b || !b->usable()) return false;
    b->Click();
    world.Frame(0.02f);
    world.Frame(0.02f);
    return true;
  }
  std::function<void()> Pay() {
    return [this] { ++paid; };
  }

  std::shared_ptr<DesktopAdBridge> desktop;
  AdsManager* ads = nullptr;
  int paid = 0;
};

// The rewarded load from Install and the interstitial load start at the same moment, so both are
// pending at 0.7 s and both done at 0.9 s.
TEST_F(DesktopBridge, LoadsAnswerAfterTheConfiguredDelay) {
  Install(Options(0.8f));
  ads->LoadFullAds("back_menu");
  Run(0.7f);
  EXPECT_FALSE(AdsManager::IsRewardReady());
  EXPECT_EQ(desktop->interstitial(), DesktopAdBridge::Slot::kLoading);
  Run(0.2f);
  EXPECT_TRUE(AdsManager::IsRewardReady());
  EXPECT_EQ(desktop->interstitial(), DesktopAdBridge::Slot::kLoaded);
}

TEST_F(DesktopBridge, LoadsThatFailArmTheRetry) {
  Install(Options(0.5f, 5, true));
  Run(1.f);
  EXPECT_FALSE(AdsManager::IsRewardReady());
  EXPECT_TRUE(AdsManager::IsReadyClick());
}

TEST_F(DesktopBridge, TheFinishButtonWaitsForTheCountdownThenPays) {
  Install(Options(0.1f, 5));
  Run(0.2f);
  ads->ShowRewarded(Pay(), Constant::RA_FREE_COIN_MENU);
  world.Frame(0.02f);
  ASSERT_NE(desktop->card(), nullptr);
  Run(4.f);
  EXPECT_FALSE(Press(DesktopAdCard::kVideoFinish)) << "disabled while the video plays";
  // The refused press used up no time, so about 1 s of the 5 s video is left; the next 1.1 s
  // carries it past the end.
  EXPECT_NEAR(desktop->card()->remaining(), 1.f, 0.05f);
  Run(1.1f);
  EXPECT_TRUE(Press(DesktopAdCard::kVideoFinish));
  EXPECT_EQ(paid, 1);
  EXPECT_EQ(world.Find(DesktopAdCard::kOverlayName), nullptr) << "the card is gone";
  Run(0.2f);
  EXPECT_TRUE(AdsManager::IsRewardReady()) << "the next video loaded after the close";
}

TEST_F(DesktopBridge, ClosingEarlyPaysNothing) {
  Install(Options(0.1f));
  Run(0.2f);
  ads->ShowRewarded(Pay(), Constant::RA_X2COIN_QUICK);
  world.Frame(0.02f);
  Run(2.f);
  EXPECT_TRUE(Press(DesktopAdCard::kVideoClose));
  // Two seconds plus these six go well past the five-second video, so a countdown still running
  // after the close would pay here.
  Run(6.f);
  EXPECT_EQ(paid, 0);
  EXPECT_EQ(desktop->card(), nullptr);
}

TEST_F(DesktopBridge, AnInterstitialShowsOnlyWhenLoadedAndReportsItsClose) {
  Install(Options(0.1f));
  ads->ShowFullAds("back_menu");
  world.Frame(0.02f);
  EXPECT_EQ(desktop->card(), nullptr) << "nothing loaded, nothing shown";
  ads->LoadFullAds("back_menu");
  Run(0.2f);
  ads->ShowFullAds("back_menu");
  world.Frame(0.02f);
  ASSERT_NE(desktop->card(), nullptr);
  EXPECT_EQ(desktop->card()->kind(), AdCardKind::kInterstitial);
  // The flag means the interstitial slot is taken: it still holds while the ad is on screen and
  // drops when the ad is dismissed.
  EXPECT_TRUE(AdsManager::IsFullAdsReady());
  EXPECT_TRUE(Press(DesktopAdCard::kInterstitialClose));
  EXPECT_FALSE(AdsManager::IsFullAdsReady()) << "dismissed: the next load may go";
}

// Even with a delay of zero the slot reads as loading right after the request, and the answer
// comes with the following frames.
TEST_F(DesktopBridge, CallbacksNeverArriveInsideTheCallThatCausedThem) {
  Install(Options(0));
  ads->LoadFullAds("end_game");
  EXPECT_EQ(desktop->interstitial(), DesktopAdBridge::Slot::kLoading);
  world.Frame(0.02f);
  world.Frame(0.02f);
  EXPECT_EQ(desktop->interstitial(), DesktopAdBridge::Slot::kLoaded);
}

}  // namespace
}  // namespace game::testing
