/*
 * Checks the rewarded video path of AdsManager: when a video is loaded, when a tap may show it,
 * and when the reward callback runs. Tests play the ad library's part by firing the fake bridge's
 * reward listener, then count the recorded load and show calls and the paid rewards. A normal
 * round is load, loaded, show, success, close, and the close requests the next video. Readiness
 * and the retry are static flags on AdsManager, so they outlive a single front object.
 */
#include <gtest/gtest.h>

#include "ads_fixture.h"

namespace game::testing {
namespace {

// Pay's callback adds to paid, so a test sees not just whether a reward ran but how often.
class RewardedVideo : public AdsTest {
 protected:
  // A front whose first video has loaded.
  AdsManager* ReadyAds() {
    AdsManager* ads = MakeAds();
    bridge->reward->onLoaded(AdsManager::kRewardPlacement);
    return ads;
  }
  std::function<void()> Pay() {
    return [this] { ++paid; };
  }
  int paid = 0;
};

TEST_F(RewardedVideo, InitLoadsTheFirstVideoAndReadinessFollowsTheBridge) {
  MakeAds();
  EXPECT_EQ(bridge->Count("loadRewardVideo reward_ads"), 1);
  EXPECT_FALSE(AdsManager::IsRewardReady()) << "ready only once the bridge says loaded";
  bridge->reward->onLoaded("reward_ads");
  EXPECT_TRUE(AdsManager::IsRewardReady());
}

// What the bridge reports after the show, and how many times the reward may run.
TEST_F(RewardedVideo, TheRewardRunsOnlyAfterAVideoWatchedToTheEnd) {
  struct Case {
    const char* name;
    std::vector<const char*> reports;  // "success" or "close"
    int paid;
  };
  // Success pays at once and uses up the pending reward, so a repeat adds nothing. A close drops
  // the pending reward, so a success reported afterwards finds nothing to pay.
  const Case cases[] = {
      {"finished", {"success", "close"}, 1},
      {"closed early", {"close"}, 0},
      {"success reported twice", {"success", "success", "close"}, 1},
      {"success after the close", {"close", "success"}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The flags are static and would otherwise carry one case's readiness into the next.
    AdsManager::ResetFlags();
    paid = 0;
    AdsManager* ads = ReadyAds();
    ads->ShowRewarded(Pay(), Constant::RA_X2COIN_QUICK);
    EXPECT_EQ(bridge->calls.back(), "showRewardVideo reward_ads") << "the offer's own name is not passed on";
    for (const char* r : c.reports) {
      if (std::string(r) == "success")
        bridge->reward->onSuccess("reward_ads");
      else
        bridge->reward->onError("reward_ads", RewardListener::kClosed);
    }
    EXPECT_EQ(paid, c.paid);
    // The old front has to be gone before the next case makes its own, since a second front
    // removes itself. The zero-length frame carries out the destruction without passing time.
    world.Destroy(&ads->gameObject());
    world.Frame(0.f);
  }
}

TEST_F(RewardedVideo, ClosingLoadsTheNextVideo) {
  AdsManager* ads = ReadyAds();
  ads->ShowRewarded(Pay(), "ra_free_coin_menu");
  bridge->reward->onError("reward_ads", RewardListener::kClosed);
  EXPECT_FALSE(AdsManager::IsRewardReady());
  // The first load came from Init and the second from the close itself, with no tap needed.
  EXPECT_EQ(bridge->Count("loadRewardVideo reward_ads"), 2);
  ads->ShowRewarded(Pay(), "ra_free_coin_menu");
  EXPECT_EQ(bridge->Count("showRewardVideo reward_ads"), 1) << "nothing shows while the next one loads";
}

// With the first load unanswered there is neither a video to show nor a failure to retry, so taps
// do nothing and leave no reward waiting for a later success.
TEST_F(RewardedVideo, NothingHappensBeforeAnyVideoLoadedOrFailed) {
  AdsManager* ads = MakeAds();
  ads->ShowRewarded(Pay(), "ra_try_weapon");
  ads->ShowRewarded(Pay(), "ra_try_weapon");
  EXPECT_EQ(bridge->Count("showRewardVideo reward_ads"), 0);
  EXPECT_EQ(bridge->Count("loadRewardVideo reward_ads"), 1) << "only Init's load";
  bridge->reward->onSuccess("reward_ads");
  EXPECT_EQ(paid, 0);
}

TEST_F(RewardedVideo, AFailedLoadArmsOneRetryForTheNextTap) {
  AdsManager* ads = MakeAds();
  bridge->reward->onError("reward_ads", "no fill");
  EXPECT_TRUE(AdsManager::IsReadyClick());
  ads->ShowRewarded(Pay(), "ra_unlock_character");
  EXPECT_EQ(bridge->Count("loadRewardVideo reward_ads"), 2) << "the first tap starts one new load";
  // The first tap used up the armed retry, so this one starts no load; the video is shown by a tap
  // after onLoaded, not by the load itself.
  ads->ShowRewarded(Pay(), "ra_unlock_character");
  EXPECT_EQ(bridge->Count("loadRewardVideo reward_ads"), 2) << "the second waits for its answer";
  bridge->reward->onLoaded("reward_ads");
  ads->ShowRewarded(Pay(), "ra_unlock_character");
  EXPECT_EQ(bridge->Count("showRewardVideo reward_ads"), 1);
}

TEST_F(RewardedVideo, ARewardWhoseScreenIsGoneIsDropped) {
  AdsManager* ads = ReadyAds();
  rd::GameObject* screen = world.CreateObject("EndPopup");
  // The third argument ties the reward to a screen object; once that object is destroyed, a
  // success no longer pays.
  ads->ShowRewarded(Pay(), Constant::RA_X2COIN_QUICK, *screen);
  world.Destroy(screen);
  world.Frame(0.f);
  bridge->reward->onSuccess("reward_ads");
  EXPECT_EQ(paid, 0);

  // The first show is closed and a new video reported loaded, because the next ShowRewarded needs
  // a ready video.
  bridge->reward->onError("reward_ads", RewardListener::kClosed);
  bridge->reward->onLoaded("reward_ads");
  rd::GameObject* live = world.CreateObject("EndPopup");
  ads->ShowRewarded(Pay(), Constant::RA_X2COIN_QUICK, *live);
  bridge->reward->onSuccess("reward_ads");
  EXPECT_EQ(paid, 1) << "a screen still there gets its reward";
}

TEST_F(RewardedVideo, WithoutABridgeNoAdLoadsAndNoRewardIsGranted) {
  // The fixture still holds its fake bridge, so the empty call list at the end proves that nothing
  // reached it after it was uninstalled.
  AdBridge::Install(nullptr);
  AdsManager* ads = MakeAds();
  ads->ShowRewarded(Pay(), "ra_free_coin_menu");
  ads->LoadFullAds("end_game");
  ads->ShowFullAds("end_game");
  EXPECT_FALSE(AdsManager::IsRewardReady());
  EXPECT_EQ(paid, 0);
  EXPECT_TRUE(bridge->calls.empty());
}

TEST_F(RewardedVideo, ASecondFrontRemovesItselfAndTheFirstStays) {
  AdsManager* first = MakeAds();
  rd::GameObject* copy = world.CreateObject("AdsManager");
  copy->AddComponent<AdsManager>();
  world.Frame(0.f);
  EXPECT_EQ(AdsManager::Existing(), first);
  EXPECT_EQ(world.Find("AdsManager"), &first->gameObject());
  // A repeated Init on the surviving front must not request another video, so the count stays at
  // the one from MakeAds.
  first->Init("");
  EXPECT_EQ(bridge->Count("loadRewardVideo reward_ads"), 1) << "Init runs once per run";
}

}  // namespace
}  // namespace game::testing
