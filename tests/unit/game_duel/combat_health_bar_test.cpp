// The health bar: its fill, labels, low-health blood, healing, story revival health and the round
// it ends when it empties.
#include <gtest/gtest.h>

#include "combat_fixture.h"
#include "engine/core/prefab.h"
#include "engine/core/prefab_library.h"
#include "engine/render/particle_emitter.h"
#include "engine/render/sprite_renderer.h"
#include "game/duel/boundary_zone.h"

namespace game {
namespace {

using testing::CombatTest;

// Drives the health bars by setting Hp, or by a strike or heal, and then running fixed steps,
// since the bar notices changes in its step. That step redraws the fill, trail and labels, shows
// the blood, takes over stored revival health and ends the round at zero. The match score lives in
// both the manager and the match configuration, so the round tests check the two together. The
// last test loads the real bar prefabs and checks that their parts are wired.
TEST_F(CombatTest, TheFillShrinksTowardItsLeftEndAndKeepsItsHeight) {
  redBar->transform().SetLocalScale({1, 0.3f});
  redBar->Start();
  redBar->Hp = 0.5f;
  world.FixedStep();
  // At half health the fill is 0.5 wide, and moving its centre left by (1 - 0.5) / 2 = 0.25 keeps
  // the left end at -0.5.
  EXPECT_FLOAT_EQ(redBar->transform().localPosition().x, -0.25f);
  EXPECT_FLOAT_EQ(redBar->transform().localScale().x, 0.5f);
  EXPECT_FLOAT_EQ(redBar->transform().localScale().y, 0.3f);
}

TEST_F(CombatTest, TheTrailDrainsAfterTheFillAndJumpsUpWithAHeal) {
  rd::GameObject* trail = world.CreateObject("trail");
  redBar->trail.Reset(trail);
  redBar->Hp = 0.4f;
  world.FixedStep();
  float first = trail->transform.localScale().x;
  // After one step the trail is still wider than the fill, which is what makes the loss visible. A
  // heal has no such lag: 0.4 + 0.2 shows as 0.6 in a single step.
  EXPECT_GT(first, 0.4f);
  Steps(100);
  EXPECT_NEAR(trail->transform.localScale().x, 0.4f, 1e-3f);
  redBar->Healing(0.2f);
  world.FixedStep();
  EXPECT_FLOAT_EQ(trail->transform.localScale().x, 0.6f);
}

TEST_F(CombatTest, LabelsShowForAHundredStepsAfterAChange) {
  rd::GameObject* label = world.CreateObject("vert");
  auto* sprite = label->AddComponent<rd::SpriteRenderer>();
  redBar->TextGreen.Reset(label);
  redBar->Hp = 0.9f;
  world.FixedStep();
  EXPECT_EQ(sprite->alpha, 1);
  // The step that noticed the change counts as the first, so 99 more make a hundred and the next
  // one hides the label.
  Steps(99);
  EXPECT_EQ(sprite->alpha, 1);
  world.FixedStep();
  EXPECT_EQ(sprite->alpha, 0);
}

TEST_F(CombatTest, HealingIsCappedAtFullAndNeverRaisesTheDead) {
  // 0.9 + 0.3 would be 1.2 and stops at 1, while a bar at 0 stays there, so a heal cannot undo a
  // lost round.
  struct Case {
    float hp, heal, after;
  } cases[] = {{0.9f, 0.3f, 1.f}, {0.2f, 0.3f, 0.5f}, {0.f, 0.3f, 0.f}};
  for (const Case& c : cases) {
    blueBar->Hp = c.hp;
    blueBar->Healing(c.heal);
    EXPECT_FLOAT_EQ(blueBar->Hp, c.after) << c.hp << " + " << c.heal;
  }
}

TEST_F(CombatTest, LowHealthBloodShowsOnceAndStaysAfterAHeal) {
  rd::GameObject* blood = world.CreateObject("blood");
  blood->SetActive(false);
  redBar->bloodDripping.Reset(blood);
  redBar->Hp = 0.6f;
  world.FixedStep();
  EXPECT_FALSE(blood->activeSelf());
  weapon->Strike(Touch("membre"));  // 0.15 off: 0.45
  world.FixedStep();
  EXPECT_TRUE(blood->activeSelf());
  EXPECT_TRUE(redBar->showBloodDripping);
  // Health goes back up to 0.75. The effect is then switched off by hand, so that a bar showing it
  // a second time would be caught.
  redBar->Healing(0.3f);
  blood->SetActive(false);  // the effect ran out on its own
  world.FixedStep();
  EXPECT_FALSE(blood->activeSelf());
}

TEST_F(CombatTest, StoryRevivalHealthReplacesOnlyTheOpponentsHealthOnce) {
  struct Case {
    GameMode mode;
    bool opponentsBar;
    float expected;
  } cases[] = {{GameMode::Story, true, 0.4f}, {GameMode::Story, false, 1.f}, {GameMode::QuickPlay, true, 1.f}};
  for (const Case& c : cases) {
    manager->gameMode = c.mode;
    // The stored value is used up when the opponent's bar takes it, so each case stores it again.
    manager->cacheHpEnemyRevival = 0.4f;
    FighterHealthBar* bar = c.opponentsBar ? redBar : blueBar;
    redBar->Hp = blueBar->Hp = 1;
    world.FixedStep();
    EXPECT_FLOAT_EQ(bar->Hp, c.expected);
    if (c.expected != 1.f) {
      EXPECT_EQ(manager->cacheHpEnemyRevival, 0);
      // 0.9 differs from both 0.4 and full health, so a second replacement would show.
      bar->Hp = 0.9f;
      world.FixedStep();
      EXPECT_FLOAT_EQ(bar->Hp, 0.9f);  // used once
    }
  }
}

TEST_F(CombatTest, AnEmptiedBarGivesTheRoundToTheOtherSideOnce) {
  struct Case {
    bool rightFightersBar;
    int left, right, playerBo, enemyBo;
  } cases[] = {{true, 1, 0, 1, 0}, {false, 0, 1, 0, 1}};
  for (const Case& c : cases) {
    config->LeftVictory = config->RightVictory = 0;
    manager->playerBo = manager->enemyBo = 0;
    manager->gameState = GameState::Playing;
    FighterHealthBar* bar = c.rightFightersBar ? redBar : blueBar;
    bar->Hp = 0;
    bar->STOP = false;
    // The second step checks that an empty bar does not score again: the countdown has dropped by
    // one while the victories stay at 1.
    Steps(2);
    EXPECT_TRUE(bar->STOP);
    EXPECT_EQ(bar->timeToReset, FighterHealthBar::kRoundEndSteps - 1);
    EXPECT_EQ(config->LeftVictory, c.left);
    EXPECT_EQ(config->RightVictory, c.right);
    EXPECT_EQ(manager->playerBo, c.playerBo);
    EXPECT_EQ(manager->enemyBo, c.enemyBo);
    EXPECT_EQ(manager->gameState, GameState::EndGame);
    // Refills the bar, or it would end the next case's round as well.
    bar->Hp = 1;
  }
}

TEST_F(CombatTest, ABarAndAZoneFiringInTheSameStepCountOneRound) {
  rd::GameObject* zone = world.CreateObject("Limite bas");
  auto* limit = zone->AddComponent<BoundaryZone>();
  rd::GameObject* blueLeg = world.CreateObject("Jambe");
  blueLeg->SetLayer(8);
  // The two events favour opposite sides: the empty red bar would give the round to the left, the
  // blue leg in the zone gives it to the right. A double count would therefore make the sum 2.
  redBar->Hp = 0;
  limit->Touch(*blueLeg);
  world.FixedStep();
  EXPECT_EQ(manager->playerBo + manager->enemyBo, 1);
  EXPECT_EQ(manager->enemyBo, 1);  // the zone came first
  EXPECT_TRUE(redBar->STOP);
}

TEST_F(CombatTest, TheRewardRevivalPutsEveryBarAtHalfAndReleasesTheBodies) {
  redPartBody->SetConstraints(rd::kFreezeAll);
  blueBar->Hp = 0;
  blueBar->STOP = true;
  // The flag is set on the red bar alone, yet its step also revives the blue bar, clears that
  // bar's STOP and unfreezes the bodies.
  redBar->RewardDisplay = true;
  world.FixedStep();
  EXPECT_FALSE(redBar->RewardDisplay);
  EXPECT_FLOAT_EQ(blueBar->Hp, 0.5f);
  EXPECT_FLOAT_EQ(redBar->Hp, 0.5f);
  EXPECT_FALSE(blueBar->STOP);
  EXPECT_EQ(redPartBody->constraints(), rd::kFreezeNone);
}

TEST_F(CombatTest, TheBarPrefabsMarkTheRedBarAndWireTheirFillTrailLabelsAndBlood) {
  struct Case {
    const char* file;
    bool playerOne;
  } cases[] = {{"ui/health_bar_blue.json", false}, {"ui/health_bar_red.json", true}};
  for (const Case& c : cases) {
    std::vector<std::string> errors;
    auto prefab = rd::PrefabLibrary::Default().Load(c.file, &errors);
    ASSERT_TRUE(prefab) << c.file << ": " << (errors.empty() ? "" : errors.front());
    rd::GameObject* root = rd::Instantiate(world, *prefab);
    FighterHealthBar* bar = root->GetComponentInChildren<FighterHealthBar>();
    ASSERT_NE(bar, nullptr) << c.file;
    EXPECT_EQ(bar->playerOne, c.playerOne) << c.file;
    EXPECT_TRUE(bar->trail && bar->TextGreen && bar->TextRed && bar->bloodDripping) << c.file;
    EXPECT_TRUE(bar->effectBlood[0] && bar->effectBlood[1]) << c.file;
    EXPECT_FALSE(bar->bloodDripping->activeSelf());
    world.Frame(0.f);
    bar->Hp = 0.25f;
    world.FixedStep();
    EXPECT_FLOAT_EQ(bar->transform().localScale().x, 0.25f);
    bar->CallEffectBlood(3, 4);
    bool shown = false;
    // Either of the two effects may be the one used, so the check looks for an active one and
    // compares its position with the point asked for.
    for (auto& blood : bar->effectBlood)
      if (blood->gameObject().activeSelf()) shown = blood->transform().position() == rd::Vec2{3, 4};
    EXPECT_TRUE(shown) << c.file;
    world.Destroy(root);
  }
}

}  // namespace
}  // namespace game
