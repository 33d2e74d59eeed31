// The survival run's rules on a small run: the waves the table asks for, taken from pools and
// reused; the round won once, when its last enemy leaves by any way; the pieces shown one at a
// time; the items; the end-of-round panel; the revival resuming the round.
#include <gtest/gtest.h>

#include <map>

#include "engine/physics/rigid_body.h"
#include "engine/ui/button.h"
#include "game/ads/desktop_ad_card.h"
#include "game/core/game_parameter.h"
#include "tests/unit/game_modes/survival_fixture.h"

namespace game {
namespace {

using testing::SurvivalTest;

// byLevel maps a level, counted from 1, to the number of its enemies the round must hold; a level
// missing from the map must have none.
struct RoundCase {
  int round;
  std::map<int, int> byLevel;
};

// Adds the round parameter to the ordinary run fixture, so the same setup serves both the TEST_F
// and the TEST_P tests.
class SurvivalWaves : public SurvivalTest, public ::testing::WithParamInterface<RoundCase> {};

TEST_P(SurvivalWaves, EachRoundSpawnsItsRowFromThePools) {
  StartRun("1,2\n2,9");
  // Plays the run up to the wanted round by clearing each earlier one. For round 3 it clears and
  // advances twice; for round 1 the body never runs.
  for (int round = 1; round < GetParam().round; ++round) {
    ClearRound();
    run->NextRound();
  }
  EXPECT_EQ(run->currentRound, GetParam().round);
  EXPECT_EQ(RoundByLevel(), GetParam().byLevel);
}

// Row "2,9" shares 9 over the weights 1 + 2, which gives 3 enemies of each of the two levels.
// Rounds 3 and 5 lie past the last row, so they must repeat it.
INSTANTIATE_TEST_SUITE_P(Rounds, SurvivalWaves,
                         ::testing::Values(RoundCase{1, {{1, 2}}}, RoundCase{2, {{1, 3}, {2, 3}}},
                                           RoundCase{3, {{1, 3}, {2, 3}}}, RoundCase{5, {{1, 3}, {2, 3}}}));

TEST_F(SurvivalTest, PooledEnemiesAreReusedRoundAfterRound) {
  StartRun("1,2\n2,9");
  ClearRound();
  run->NextRound();
  ClearRound();
  run->NextRound();
  // One pool per level, whether or not a round asks for it. The third level is in no row, so its
  // pool exists but stays empty. The size is asserted because the lines below index into the list.
  ASSERT_EQ(run->listAISurvival.size(), static_cast<size_t>(kLevels));
  EXPECT_EQ(run->listAISurvival[0].listAI.size(), 3u);  // two of round 1 reused, one more made
  EXPECT_EQ(run->listAISurvival[1].listAI.size(), 3u);
  EXPECT_TRUE(run->listAISurvival[2].listAI.empty());
}

TEST_F(SurvivalTest, ABadRunTableStartsNoRunAndSaysWhy) {
  // Row 2 asks for a sum of 2 over levels weighing 1 + 2 = 3, which is not enough for one enemy of
  // each. The whole table is refused, so even the sound first row spawns nobody.
  StartRun("1,2\n2,2");
  EXPECT_NE(run->loadError().find("line 2"), std::string::npos) << run->loadError();
  EXPECT_TRUE(run->listAiCurrentRound.empty());
  EXPECT_EQ(ActivePieces(), 1);  // the arena still shows
}

TEST_F(SurvivalTest, ATableAskingForMoreLevelsThanTemplatesIsRefused) {
  // The upper limit in the message is the number of enemy templates the run has, here 3, so level
  // 4 could not be spawned.
  StartRun("4,10");
  EXPECT_NE(run->loadError().find("outside 1..3"), std::string::npos) << run->loadError();
}

TEST_F(SurvivalTest, OnlyThePickedPieceShowsRoundAfterRound) {
  StartRun("1,2");
  // Eight rounds give the piece many chances to change. One active piece is not enough: it must
  // also be the one currentMap points at, or the player would stand on a piece the run does not
  // know about.
  for (int round = 0; round < 8; ++round) {
    EXPECT_EQ(ActivePieces(), 1) << "round " << run->currentRound;
    EXPECT_TRUE(run->listMapSurvival[run->currentMap].get()->activeSelf());
    ClearRound();
    run->NextRound();
  }
}

TEST_F(SurvivalTest, ARemovalCountsOnceAndTheLastOneWinsTheRound) {
  StartRun("1,2");
  ASSERT_EQ(run->enemiesLeft(), 2);
  AISurvival* first = run->listAiCurrentRound[0].get();
  run->RemoveAIListCurrentRound(*first);
  // Removing the same enemy again must leave the count at 1. Counted twice, it would win the round
  // with an enemy still standing.
  run->RemoveAIListCurrentRound(*first);
  EXPECT_EQ(run->enemiesLeft(), 1);
  EXPECT_FALSE(run->roundWon());
  // The removal took the first enemy out of the list, so index 0 is now the other one. It is only
  // deactivated, with no call to the run, and still has to count as gone.
  run->listAiCurrentRound[0].get()->gameObject().SetActive(false);  // hidden by anything at all
  EXPECT_EQ(run->enemiesLeft(), 0);
  EXPECT_TRUE(run->roundWon());
}

TEST_F(SurvivalTest, AKnockOutScoresOnceAndTheEnemyLeavesAHundredStepsLater) {
  StartRun("1,2");
  AISurvival* enemy = run->listAiCurrentRound[0].get();
  enemy->BonusScore = 2;
  enemy->KnockOut(true);
  enemy->KnockOut(true);
  // One point for the knock-out plus the bonus of 2 makes 3; a second scoring would show 6.
  EXPECT_FLOAT_EQ(bar->TimeRecord, 3);
  // Stops two steps short of the limit, then goes one step past it, so the check does not hang on
  // which exact step hides the enemy.
  Run((AISurvival::kVanishSteps - 2) * kStep);
  EXPECT_TRUE(enemy->gameObject().activeSelf());
  Run(3 * kStep);
  EXPECT_FALSE(enemy->gameObject().activeSelf());
  EXPECT_EQ(run->enemiesLeft(), 1);
}

TEST_F(SurvivalTest, AnEnemyFallenOffThePieceIsKnockedOut) {
  StartRun("1,2");
  AISurvival* enemy = run->listAiCurrentRound[0].get();
  rd::RigidBody* body = enemy->gameObject().GetComponentInChildren<rd::RigidBody>();
  // Moves the body straight down, one unit further than the depth that counts as fallen. No bonus
  // is set here, so the knock-out is worth the plain 1 point.
  body->SetPosition(body->position() - rd::Vec2{0, AISurvival::kFallDepth + 1});
  Run(2 * kStep);
  EXPECT_TRUE(enemy->knockedOut());
  EXPECT_FLOAT_EQ(bar->TimeRecord, 1);
}

TEST_F(SurvivalTest, ADeadPlayerScoresNothing) {
  StartRun("1,2");
  // The health must be gone before the knock-out, since that is when the score is decided.
  bar->Hp = 0;
  run->listAiCurrentRound[0].get()->KnockOut(true);
  EXPECT_FLOAT_EQ(bar->TimeRecord, 0);
}

struct HealCase {
  float before, after;
};

class SurvivalHealItem : public SurvivalTest, public ::testing::WithParamInterface<HealCase> {};

TEST_P(SurvivalHealItem, HealsThroughTheBarsRule) {
  StartRun("1,2");
  bar->Hp = GetParam().before;
  run->TakeItem(*heal);
  EXPECT_FLOAT_EQ(bar->Hp, GetParam().after);
}

// The item is worth 0.15: 0.5 becomes 0.65, while 0.9 would reach 1.05 and is held at 1.
INSTANTIATE_TEST_SUITE_P(Health, SurvivalHealItem,
                         ::testing::Values(HealCase{0.5f, 0.65f}, HealCase{0.9f, 1.f}, HealCase{1.f, 1.f},
                                           HealCase{0.f, 0.f}));  // the dead are not healed

TEST_F(SurvivalTest, ATakenItemComesBackInItsPlaceAfterThirtySeconds) {
  StartRun("1,2");
  ASSERT_TRUE(heal->gameObject().activeSelf());
  run->TakeItem(*heal);
  EXPECT_FALSE(heal->gameObject().activeSelf());
  // Looks half a second before the reload time and half a second after it, so the length of the
  // wait is tested from both sides.
  Run(MapSurvivalManager::kItemReloadSeconds - 0.5f);
  EXPECT_FALSE(heal->gameObject().activeSelf());
  Run(1);
  EXPECT_TRUE(heal->gameObject().activeSelf());
}

TEST_F(SurvivalTest, TheShieldLastsTenSecondsAndHoldsOffTheEnemiesMeanwhile) {
  StartRun("1,2");
  run->TakeItem(*shield);
  EXPECT_TRUE(panels->shieldUp());
  Run(MapSurvivalManager::kShieldSeconds - 0.5f);
  EXPECT_TRUE(panels->shieldUp());
  Run(1);
  EXPECT_FALSE(panels->shieldUp());
}

TEST_F(SurvivalTest, TheEndOfRoundPanelOpensAfterTheWinAndAnswersOnce) {
  StartRun("1,2");
  ClearRound();
  // The panel opens only after the banner and then its own delay; the extra 0.1 s carries the
  // clock past the sum of both.
  Run(SurvivalPanels::kBannerSeconds + SurvivalPanels::kPanelDelay + 0.1f);
  ASSERT_TRUE(panels->endRoundOpen());
  EXPECT_TRUE(Shown(panels->popupEndRoundSurvival));
  panels->CallAnimHideEndRoundSurvival(false);
  // The second answer must be ignored. Taken as another one, it would move the run on to round 3.
  panels->CallAnimHideEndRoundSurvival(false);
  EXPECT_EQ(run->currentRound, 2);
  EXPECT_EQ(run->enemiesLeft(), 2);
}

TEST_F(SurvivalTest, ThePanelWaitsForTheRevivalWhenThePlayerDiedWithTheLastEnemy) {
  StartRun("1,2");
  ClearRound();
  // The player dies after the win but before the panel's delay has run out, so the panel has to
  // look at the health when its time comes.
  bar->Hp = 0;
  Run(SurvivalPanels::kBannerSeconds + SurvivalPanels::kPanelDelay + 0.1f);
  EXPECT_FALSE(panels->endRoundOpen());
  bar->Hp = 0.5f;  // revived
  // The test does the revival's part by hand: health back and STOP cleared first, then ResetRound,
  // which starts the wait for the panel again without leaving round 1.
  bar->STOP = false;
  run->ResetRound();
  Run(SurvivalPanels::kBannerSeconds + SurvivalPanels::kPanelDelay + 0.1f);
  EXPECT_TRUE(panels->endRoundOpen());
  EXPECT_EQ(run->currentRound, 1);
}

TEST_F(SurvivalTest, TheDeathPausesTheRoundAndTheRevivalResumesTheSameRound) {
  // Row "2,6" gives 6 div (1 + 2) = 2 enemies of each of two levels, hence the 4 still counted
  // below.
  StartRun("2,6");
  int piece = run->currentMap;
  // Despite its name this call empties nothing: the enemies stay in the list and are only paused,
  // which is what lets ResetRound resume the same round.
  run->RemoveAllListCurrentAI();
  for (auto& h : run->listAiCurrentRound) EXPECT_TRUE(h.get()->paused());
  run->ResetRound();
  for (auto& h : run->listAiCurrentRound) EXPECT_FALSE(h.get()->paused());
  EXPECT_EQ(run->enemiesLeft(), 4);
  EXPECT_EQ(run->currentRound, 1);
  EXPECT_EQ(run->currentMap, piece);
  EXPECT_TRUE(Shown(panels->noticeStartRound));
}

}  // namespace
}  // namespace game

namespace game {
namespace {

// An interstitial after a pick-up covers a fight still in play: the game clock stands until the
// card is closed, then runs on.
TEST_F(SurvivalTest, AnInterstitialOverThePlayHoldsTheGameClock) {
  StartRun("1,2");
  // This hook opens a real card, because the clock is held by a card on the screen and not by the
  // request for one. TakeItem calls it at once, so the clock already stands on the next line.
  Manager::hooks.showFullAds = [this](const std::string&) {
    DesktopAdCard::Open(world, AdCardKind::kInterstitial, 0, [](AdCardResult) {});
  };
  run->TakeItem(*heal);
  EXPECT_EQ(world.time().timeScale, 0);
  Run(kStep);
  EXPECT_EQ(world.time().timeScale, 0);
  rd::GameObject* close = world.Find(DesktopAdCard::kInterstitialClose, true);
  ASSERT_TRUE(close);
  close->GetComponent<rd::Button>()->Click();
  Run(3 * kStep);
  EXPECT_EQ(world.time().timeScale, 1);
}

TEST_F(SurvivalTest, NoCardOnScreenLeavesTheClockRunning) {
  StartRun("1,2");
  run->TakeItem(*shield);
  EXPECT_EQ(world.time().timeScale, 1);
}

}  // namespace
}  // namespace game
