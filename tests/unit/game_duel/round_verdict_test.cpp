// Reading a finished round from outside the fight: the winner is the side the match score
// counted, even when two round ends fire in one step; an open round is called on health.
#include <gtest/gtest.h>

#include "combat_fixture.h"
#include "game/duel/boundary_zone.h"
#include "game/duel/round_verdict.h"

namespace game {
namespace {

using testing::CombatTest;

TEST_F(CombatTest, BothBarsEmptyingInOneStepReadAsTheRoundTheScoreCounted) {
  MatchScore before = ReadMatchScore();
  blueBar->Hp = redBar->Hp = 0;
  world.FixedStep();
  EXPECT_EQ(config->LeftVictory + config->RightVictory, 2) << "each bar counts on the configuration";
  ASSERT_EQ(manager->playerBo + manager->enemyBo, 1) << "one round reaches the score";
  std::optional<RoundVerdict> verdict = ReadRoundVerdict(world, before);
  ASSERT_TRUE(verdict);
  EXPECT_EQ(verdict->leftWins, manager->playerBo == 1);
  EXPECT_EQ(verdict->cause, RoundEndCause::kHealth);
}

TEST_F(CombatTest, AZoneBeforeABarReadsAsARingOutForTheSideTheZoneChose) {
  MatchScore before = ReadMatchScore();
  auto* limit = world.CreateObject("Limite bas")->AddComponent<BoundaryZone>();
  rd::GameObject* blueLeg = world.CreateObject("Jambe");
  blueLeg->SetLayer(8);
  limit->Touch(*blueLeg);
  redBar->Hp = 0;
  world.FixedStep();
  EXPECT_EQ(config->LeftVictory, 1);    // the red bar's death counted on the configuration
  std::optional<RoundVerdict> verdict = ReadRoundVerdict(world, before);
  ASSERT_TRUE(verdict);
  EXPECT_FALSE(verdict->leftWins);
  EXPECT_EQ(verdict->cause, RoundEndCause::kZone);
}

TEST_F(CombatTest, ARoundStillBeingPlayedHasNoVerdict) {
  MatchScore before = ReadMatchScore();
  redBar->Hp = 0.2f;
  world.FixedStep();
  EXPECT_FALSE(ReadRoundVerdict(world, before));
}

TEST_F(CombatTest, AnOpenRoundCalledOnHealthGoesToTheHealthierSide) {
  struct Case {
    float left, right;
    bool tieToLeft, leftWins;
  } cases[] = {{0.6f, 0.4f, false, true}, {0.3f, 0.9f, true, false}, {1.f, 1.f, true, true}, {1.f, 1.f, false, false}};
  for (const Case& c : cases) {
    manager->gameState = GameState::Playing;
    manager->playerBo = manager->enemyBo = 0;
    blueBar->Hp = c.left;
    redBar->Hp = c.right;
    DecideRoundOnHealth(world, c.tieToLeft);
    EXPECT_EQ(manager->playerBo, c.leftWins ? 1 : 0) << c.left << " vs " << c.right;
    EXPECT_EQ(manager->enemyBo, c.leftWins ? 0 : 1) << c.left << " vs " << c.right;
    EXPECT_EQ(manager->gameState, GameState::EndGame);
  }
}

}  // namespace
}  // namespace game
