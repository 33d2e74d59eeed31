// Weapon hits: how much health each kind of part costs in each mode, the team filter, the damage
// and knock-back locks, clashes, and what the bar makes of a hit.
#include <gtest/gtest.h>

#include "combat_fixture.h"
#include "engine/audio/audio_source.h"
#include "engine/render/particle_emitter.h"
#include "game/duel/player_direction.h"
#include "tests/support/case_names.h"

namespace game {
namespace {

using testing::CombatTest;

// Hands made-up contacts to a weapon's Strike and reads the result from the health bars, the
// struck body's velocity, the camera's sound and the spark. A table covers the cost of a hit by
// mode and tag, and the other tests cover the team filter, the locks and clashes. Time matters
// only through fixed steps: damage and knock-back have separate locks, and damage opens first.
// Calling OnEnable opens both at once, which lets one test run several independent strikes.
struct DamageCase {
  const char* name;
  GameMode mode;
  bool onStoryOpponent;
  const char* tag;
  float taken;
};

class DamageTable : public CombatTest, public ::testing::WithParamInterface<DamageCase> {};

TEST_P(DamageTable, EachPartCostsItsShareOfTheWeaponsDamage) {
  const DamageCase& c = GetParam();
  manager->gameMode = c.mode;
  manager->factorHealthStory = 2;
  // The fixture aims the weapon at the red bar, the story opponent's. Aiming it at the blue bar
  // instead makes the same strike land on the story player.
  if (!c.onStoryOpponent) weapon->OtherPlayer.Reset(blueBar);
  FighterHealthBar* hit = c.onStoryOpponent ? redBar : blueBar;
  weapon->Strike(Touch(c.tag));
  EXPECT_NEAR(1 - hit->Hp, c.taken, 1e-5f);
}

// The fixture's weapon has DAMAGE 0.3, and in quick play a head costs 0.25, a weak point 0.2 and a
// limb 0.15. Survival takes 0.4 of those, so a head costs 0.1. The story opponent, with the health
// factor at 2, takes 0.335 of them: 0.25 becomes 0.08375.
INSTANTIATE_TEST_SUITE_P(
    Cases, DamageTable,
    ::testing::Values(DamageCase{"QuickPlayHead", GameMode::QuickPlay, true, "tete", 0.25f},
                      DamageCase{"QuickPlayLimb", GameMode::QuickPlay, true, "membre", 0.15f},
                      DamageCase{"QuickPlayWeakPoint", GameMode::QuickPlay, true, "pointfaible", 0.2f},
                      DamageCase{"SurvivalHead", GameMode::Survival, true, "tete", 0.1f},
                      DamageCase{"SurvivalLimb", GameMode::Survival, true, "membre", 0.06f},
                      DamageCase{"SurvivalWeakPoint", GameMode::Survival, true, "pointfaible", 0.08f},
                      DamageCase{"StoryOpponentHead", GameMode::Story, true, "tete", 0.08375f},
                      DamageCase{"StoryOpponentLimb", GameMode::Story, true, "membre", 0.05025f},
                      DamageCase{"StoryOpponentWeakPoint", GameMode::Story, true, "pointfaible", 0.067f},
                      DamageCase{"StoryPlayerIsNotScaled", GameMode::Story, false, "tete", 0.25f},
                      DamageCase{"GroundCostsNothing", GameMode::QuickPlay, true, "sol", 0.f},
                      DamageCase{"WeaponCostsNothing", GameMode::QuickPlay, true, "arme", 0.f}),
    rd::test_support::CaseName());

TEST_F(CombatTest, TheTeamFilterFollowsTheWeaponsColours) {
  // With the filter on, a blue weapon hits layers 11 and 12 and a red one hits 8 and 9. A weapon
  // with both colours still hits 8, while one with neither hits nothing tried here. With the
  // filter off, layer 8 is hit even by a blue weapon.
  struct Case {
    bool onlyEnemy, blue, red;
    int layer;
    bool hits;
  } cases[] = {
      {true, true, false, 11, true},  {true, true, false, 8, false}, {true, true, true, 8, true},
      {true, false, true, 8, true},   {true, false, true, 11, false}, {true, false, false, 11, false},
      {true, false, false, 8, false}, {false, false, false, 8, true}, {false, true, false, 8, true},
      {true, true, false, 12, true},  {true, true, false, 9, false}, {true, false, true, 9, true},
      {true, false, true, 12, false}, {true, true, false, 10, false},
  };
  for (const Case& c : cases) {
    weapon->AttackOnlyEnemy = c.onlyEnemy;
    weapon->BlueObject = c.blue;
    weapon->RedObject = c.red;
    EXPECT_EQ(weapon->Hits(c.layer), c.hits) << c.onlyEnemy << c.blue << c.red << " layer " << c.layer;
  }
}

TEST_F(CombatTest, ASecondContactDealsDamageAndKnockBackOnlyOnceEachLockHasRunOut) {
  struct Case {
    int stepsApart;
    bool damage, knockBack;
  } cases[] = {{3, false, false}, {7, true, false}, {11, true, true}};
  for (const Case& c : cases) {
    redBar->Hp = 1;
    // Opens the locks left by the previous case, so that the first strike lands in full.
    weapon->OnEnable();
    bladeBody->SetPosition({0, 0});
    bladeBody->SetVelocity({5, 0});
    weapon->Strike(Touch("membre"));
    Steps(c.stepsApart);
    // Clears the push from the first strike, so any speed to the right afterwards comes from the
    // second.
    redPartBody->SetVelocity({0, 0});
    bladeBody->SetPosition({0, 0});
    float before = redBar->Hp;
    weapon->Strike(Touch("membre"));
    world.FixedStep();
    EXPECT_EQ(redBar->Hp < before, c.damage) << c.stepsApart << " steps apart";
    EXPECT_EQ(redPartBody->velocity().x > 0, c.knockBack) << c.stepsApart << " steps apart";
  }
}

TEST_F(CombatTest, DamageWithoutKnockBackDoesNotRenewTheLocks) {
  weapon->Strike(Touch("tete"));
  Steps(7);
  // This strike falls between the two locks: seven steps are enough for damage but not for
  // knock-back. If it restarted the locks, the strike at step 11 would come too soon.
  weapon->Strike(Touch("tete"));
  float afterSecond = redBar->Hp;
  Steps(4);  // 11 steps after the first hit, 4 after the second
  weapon->Strike(Touch("tete"));
  EXPECT_LT(redBar->Hp, afterSecond);
}

TEST_F(CombatTest, GroundContactsNeitherHurtNorLockTheNextRealHit) {
  weapon->Strike(Touch("sol", 10));
  weapon->Strike(Touch("Untagged", 11));
  weapon->Strike(Touch("tete"));
  // 0.75 is full health less one head hit of 0.25, so the two contacts before it cost nothing and
  // left the damage lock open.
  EXPECT_NEAR(redBar->Hp, 0.75f, 1e-5f);
}

TEST_F(CombatTest, AClashStunsTheWieldersSteeringAndLeavesTheDamageLockOpen) {
  auto* sound = world.CreateObject("Main Camera")->AddComponent<rd::AudioSource>();
  weapon->Start();  // picks up the camera's source made after it
  auto* steeringHand = world.CreateObject("bout")->AddComponent<PlayerDirection>();
  weapon->PlayerHand.Reset(steeringHand);
  bladeBody->SetVelocity({20, 0});
  weapon->Strike(Touch("arme", 12));
  EXPECT_FLOAT_EQ(steeringHand->stunArm, 100);
  EXPECT_EQ(redBar->Hp, 1);
  EXPECT_EQ(sound->clip(), "hit_weapon");
  // No step has run since the clash, so this damage shows that a clash does not close the damage
  // lock.
  weapon->Strike(Touch("tete"));
  EXPECT_LT(redBar->Hp, 1);
  EXPECT_EQ(sound->clip(), "hit_weapon");  // damage alone, the knock-back and its sound are locked
  Steps(11);
  weapon->Strike(Touch("tete"));
  EXPECT_EQ(sound->clip(), "hit_body");
}

TEST_F(CombatTest, AClashSparkWaitsForTheLastOneWhileABodyHitRestartsItWhereItLands) {
  rd::GameObject* spark = world.CreateObject("Impact");
  spark->SetActive(false);
  spark->AddComponent<rd::ParticleEmitter>();
  weapon->collision.Reset(spark);
  auto at = [this](const char* tag, int layer, rd::Vec2 p) {
    rd::Collision c = Touch(tag, layer);
    c.points[0].point = p;
    // Without this, a lock from the previous contact could hide what the spark itself does. No
    // frame runs between the contacts either, so the first burst cannot have ended by the second.
    weapon->OnEnable();  // locks open
    weapon->Strike(c);
  };
  at("arme", 12, {1, 1});
  EXPECT_TRUE(spark->activeSelf());
  EXPECT_EQ(spark->transform.position(), (rd::Vec2{1, 1}));
  at("arme", 12, {2, 2});
  EXPECT_EQ(spark->transform.position(), (rd::Vec2{1, 1}));  // still bursting
  at("membre", 11, {3, 3});
  EXPECT_EQ(spark->transform.position(), (rd::Vec2{3, 3}));
}

TEST_F(CombatTest, HitsPastZeroStopAtZeroAndHitsOutsideAPlayedRoundChangeNothing) {
  // A head hit costs 0.25, which would take 0.1 down to -0.15 if the bar did not stop at zero.
  redBar->Hp = 0.1f;
  weapon->Strike(Touch("tete"));
  EXPECT_EQ(redBar->Hp, 0);
  world.FixedStep();
  Steps(11);
  weapon->Strike(Touch("tete"));
  EXPECT_EQ(redBar->Hp, 0);

  blueBar->Hp = 0.8f;
  weapon->OtherPlayer.Reset(blueBar);
  for (GameState s : {GameState::CountDown, GameState::Pause, GameState::EndGame}) {
    manager->gameState = s;
    // Waits out both locks, so that unchanged health can be put down to the game state alone.
    Steps(11);
    weapon->Strike(Touch("tete"));
    EXPECT_FLOAT_EQ(blueBar->Hp, 0.8f);
  }
}

}  // namespace
}  // namespace game
