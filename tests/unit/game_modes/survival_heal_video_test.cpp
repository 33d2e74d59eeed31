// The end-of-round panel's heal by video: nothing before the video is watched to its end; then the
// gauge fills, the player's health is full and the next round starts behind an interstitial.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/ui/image.h"
#include "game/ads/ad_bridge.h"
#include "game/ads/ads_manager.h"
#include "tests/unit/game_ingame_ui/fake_ad_bridge.h"
#include "tests/unit/game_modes/survival_fixture.h"

namespace game::testing {
namespace {

class SurvivalHealVideo : public SurvivalTest {
 protected:
  std::shared_ptr<FakeAdBridge> bridge = std::make_shared<FakeAdBridge>();
  std::vector<std::string> interstitials;

  SurvivalHealVideo() {
    AdsManager::ResetFlags();
    AdBridge::Install(bridge);
    world.CreateObject("AdsManager")->AddComponent<AdsManager>()->LoadRewarded();
    Manager::hooks.showFullAds = [this](const std::string& placement) { interstitials.push_back(placement); };
    StartRun("1,2");
    rd::GameObject* gauge = world.CreateObject("Gauge");
    panels->healthGauge.Reset(gauge->AddComponent<rd::Image>());
    bar->Hp = 0.4f;
    ClearRound();
    Run(SurvivalPanels::kBannerSeconds + SurvivalPanels::kPanelDelay + SurvivalPanels::kGaugeSeconds + 0.1f);
  }
  ~SurvivalHealVideo() override {
    AdBridge::Install(nullptr);
    AdsManager::ResetFlags();
  }
};

TEST_F(SurvivalHealVideo, TheGaugeShowsTheHealthLeft) {
  ASSERT_TRUE(panels->endRoundOpen());
  EXPECT_NEAR(panels->healthGauge.get()->fillAmount, 0.4f, 1e-3);
}

TEST_F(SurvivalHealVideo, AWatchedVideoFillsTheHealthAndStartsTheNextRound) {
  panels->ButtonHealingSurvival();
  ASSERT_EQ(bridge->shownVideos.size(), 1u);
  Run(1);
  EXPECT_EQ(run->currentRound, 1);  // nothing until the video is watched
  bridge->Finish();
  Run(SurvivalPanels::kHealGaugeSeconds + 0.1f);
  EXPECT_FLOAT_EQ(bar->Hp, 1);
  EXPECT_EQ(run->currentRound, 2);
  EXPECT_FALSE(panels->endRoundOpen());
  EXPECT_EQ(interstitials, std::vector<std::string>{"end_game"});
}

TEST_F(SurvivalHealVideo, AClosedVideoLeavesThePanelAsItWas) {
  panels->ButtonHealingSurvival();
  bridge->Close();
  Run(1);
  EXPECT_FLOAT_EQ(bar->Hp, 0.4f);
  EXPECT_TRUE(panels->endRoundOpen());
  EXPECT_TRUE(interstitials.empty());
}

}  // namespace
}  // namespace game::testing
