/*
 * Checks the offer to revive after a lost fight, in story and survival, and what follows when it
 * is refused or the player leaves. In story the offer holds the match open: the lost round is
 * counted at the refusal, and the wait for the end popup starts there too. The last test changes
 * the scene during that wait and expects neither coins nor a second load.
 */
#include "tests/unit/game_ingame_ui/end_fixture.h"
#include "tests/support/case_names.h"

namespace game::testing {
namespace {

// A story match at 0:1: the next loss would decide it.
class StoryRevival : public EndTest {
 protected:
  StoryRevival() {
    // The score is set before Open, so the HUD wakes into a match that already stands at 0:1.
    manager->gameMode = GameMode::Story;
    manager->enemyBo = 1;
    manager->curBo = 1;
    Open();
  }
};

TEST_F(StoryRevival, ADecidingLossOffersTheRevivalInsteadOfTheEndPopup) {
  EndRound(false, 0, 0.4f);
  // Longer than the 3.5 s after which a deciding round normally opens the end popup.
  Run(4);
  EXPECT_TRUE(Shown("PopupRevival"));
  EXPECT_TRUE(Shown("PopupRevival/Panel/NoticeStory"));
  EXPECT_FALSE(Shown("PopupRevival/Panel/NoticeSurvival"));
  EXPECT_FALSE(Shown("EndGame"));
  EXPECT_EQ(manager->enemyBo, 1) << "the round is not counted while the offer is open";
  EXPECT_EQ(BackKeyManager::Instance()->currentPopup(), CurrentPopup::SurvivalRevival);
}

TEST_F(StoryRevival, TheRefusalComesAfterThreeSecondsAndEndsTheMatchOnce) {
  EndRound(false, 0, 0.4f);
  Run(2.9f);
  EXPECT_FALSE(Shown("PopupRevival/Panel/NoThank"));
  Run(0.2f);
  ASSERT_TRUE(Shown("PopupRevival/Panel/NoThank"));
  Press("PopupRevival/Panel/NoThank");
  // A refusal counts the lost round, so a second one getting through would leave 3 here instead of
  // 2.
  hud->revival.ButtonNoThank();  // the back key on the same frame
  EXPECT_EQ(manager->enemyBo, 2);
  EXPECT_FALSE(Shown("PopupRevival"));
  // Measured from the refusal, which is when the 3.5 s wait begins.
  Run(3.6f);
  EXPECT_TRUE(Shown("EndGame"));
  EXPECT_EQ(PanelText("Score"), "0 - 2");
}

TEST_F(StoryRevival, TheCountDownRunsOutButTheOfferStays) {
  EndRound(false, 0, 0.4f);
  Run(2.5f);
  // Half of a five-second count has passed: 2.5 s remain, shown as 2, with the ring at 0.5.
  EXPECT_EQ(hud->revival.textCountDownRevival.live()->text, "2");
  float ring = hud->revival.imgBGRevival.live()->fillAmount;
  EXPECT_NEAR(ring, 0.5f, 0.05f);
  // 5.5 s in total, past the end of the count.
  Run(3);
  EXPECT_EQ(hud->revival.imgBGRevival.live()->fillAmount, 0);
  EXPECT_EQ(hud->revival.textCountDownRevival.live()->text, "0");
  EXPECT_TRUE(Shown("PopupRevival"));
}

TEST_F(StoryRevival, TheBackKeyRefusesTheOffer) {
  EndRound(false, 0, 0.4f);
  Run(0.5f);
  // The key already works at 0.5 s, long before the NoThank button appears.
  PressKey("Escape");
  EXPECT_EQ(manager->enemyBo, 2);
}

TEST_F(StoryRevival, NoSecondOfferInTheSameMatch) {
  manager->isRevivalStoryOnce = true;
  EndRound(false, 0, 0.4f);
  // With no offer to wait for, the loss is counted at once.
  EXPECT_EQ(manager->enemyBo, 2);
  Run(4);
  EXPECT_FALSE(Shown("PopupRevival"));
  EXPECT_TRUE(Shown("EndGame"));
}

TEST_F(EndTest, ASurvivalRefusalShowsTheRunsEndScreenAfterTheZoom) {
  manager->gameMode = GameMode::Survival;
  Open();
  // Fixes the factor so that a score of 12 pays 12 * 10 = 120 and the x2 label reads 3 * 120 =
  // 360.
  hud->end.coinFactorSurvivalWin = 10;
  int before = Coins();
  hud->ShowCountDownSurvival(12);
  Run(0.1f);
  EXPECT_EQ(manager->scoreSurvival, 12);
  EXPECT_TRUE(Shown("PopupRevival/Panel/NoticeSurvival"));
  EXPECT_FALSE(Shown("PopupRevival/Panel/NoticeStory"));
  Run(3);
  Press("PopupRevival/Panel/NoThank");
  EXPECT_EQ(manager->gameState, GameState::EndGame);
  Run(1.4f);
  EXPECT_FALSE(Shown("EndGame"));
  Run(0.2f);
  ASSERT_TRUE(Shown("EndGame"));
  EXPECT_EQ(Coins() - before, 120);
  EXPECT_EQ(PanelText("Score"), "12");
  EXPECT_EQ(PanelText("ButtonX2Coin/TextX2"), "360");
}

// Leaving while the end sequence waits (a revival reload, the menu) drops the popup and its coins.
struct WaitCase {
  const char* name;
  float seconds;  // after the deciding round
};

class LeaveDuringWait : public EndTest, public ::testing::WithParamInterface<WaitCase> {};

TEST_P(LeaveDuringWait, DropsTheEndPopup) {
  Open();
  int before = Coins();
  EndRound(true, 1, 0);
  EndRound(true, 1, 0);
  Run(GetParam().seconds);
  world.LoadScene("Menu1");
  // Ends 4 s or 5.5 s after the deciding round, both past 3.5 s, so a sequence that outlived the
  // scene change would have paid by now.
  Run(3);
  EXPECT_EQ(Coins(), before);
  EXPECT_EQ(loads["Menu1"], 1);
}

INSTANTIATE_TEST_SUITE_P(Waits, LeaveDuringWait,
                         ::testing::Values(WaitCase{"BeforeTheZoom", 1.f}, WaitCase{"BeforeThePopup", 2.5f}),
                         rd::test_support::CaseName());

}  // namespace
}  // namespace game::testing
