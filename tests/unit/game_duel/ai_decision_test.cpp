// The computer fighter's half-second decision, walked with scripted draws: the weights by level,
// how often each branch comes up, what each branch leaves on the fighter, and the follow-up that
// zeroes one step; then the survival enemy's wander and the chase target.
#include <gtest/gtest.h>

#include <deque>

#include "engine/core/world.h"
#include "engine/services/services.h"
#include "game/duel/ai_brain.h"
#include "game/duel/ai_decision.h"
#include "game/duel/ai_weights.h"
#include "game/duel/player_direction.h"

namespace game {
namespace {

// Hands out the queued draws in order and records the ranges asked for; an empty queue answers
// the bottom of the range.
struct ScriptedDice {
  std::deque<int> wholes;
  std::deque<float> reals;
  std::vector<std::pair<int, int>> wholeRanges;

  AiDice dice() {
    return {[this](int lo, int hi) {
              wholeRanges.emplace_back(lo, hi);
              if (wholes.empty()) return lo;
              int v = wholes.front();
              wholes.pop_front();
              return v;
            },
            [this](float lo, float) {
              if (reals.empty()) return lo;
              float v = reals.front();
              reals.pop_front();
              return v;
            }};
  }
};

class AiDecision : public ::testing::Test {
 protected:
  PlayerDirection& Fighter(int level) {
    fighter = world.CreateObject("bout2")->AddComponent<PlayerDirection>();
    ApplyAiWeights(*fighter, level);
    return *fighter;
  }
  int Total() const {
    return fighter->R_Seek + fighter->R_Random + fighter->R_Shield + fighter->R_Jump + fighter->R_DoNothing;
  }
  // Decides with draw a, no coin, and a follow-up draw that never fires.
  AiChoice DecideWith(int a) {
    ScriptedDice s;
    s.wholes = {a, 0, 99};
    return DecideStickman(*fighter, s.dice());
  }

  rd::World world;
  PlayerDirection* fighter = nullptr;
};

TEST_F(AiDecision, WeightsFollowTheLevelAndOutOfRangeLevelsAreClamped) {
  struct Case {
    int asked, level, seekWeight, random, shield, jump, ability, doNothingWeight;
  } cases[] = {
      {1, 1, 16, 24, 1, 2, 1, 32},   {3, 3, 38, 18, 1, 6, 1, 24},    {4, 4, 49, 15, 1, 8, 31, 20},
      {6, 6, 71, 9, 1, 12, 51, 12},  {7, 7, 82, 6, 24, 14, 64, 8},   {9, 9, 104, 0, 30, 18, 96, 0},
      {0, 1, 16, 24, 1, 2, 1, 32},   {-4, 1, 16, 24, 1, 2, 1, 32},   {15, 9, 104, 0, 30, 18, 96, 0},
  };
  for (const Case& c : cases) {
    PlayerDirection& f = Fighter(c.asked);
    SCOPED_TRACE(c.asked);
    EXPECT_EQ(f.Level, c.level);
    EXPECT_EQ(f.R_Seek, c.seekWeight);
    EXPECT_EQ(f.R_Random, c.random);
    EXPECT_EQ(f.R_Shield, c.shield);
    EXPECT_EQ(f.R_Jump, c.jump);
    EXPECT_EQ(f.R_Ability, c.ability);
    EXPECT_EQ(f.R_DoNothing, c.doNothingWeight);
  }
}

TEST_F(AiDecision, EveryDrawOfTheRangeLandsOnItsBranch) {
  struct Case {
    int level, total, chase, wave, down, up, still;
  } cases[] = {
      {1, 75, 17, 24, 1, 2, 31},
      {4, 93, 50, 15, 1, 8, 19},
      {6, 105, 72, 9, 1, 12, 11},
      {9, 152, 105, 0, 30, 17, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    Fighter(c.level);
    ASSERT_EQ(Total(), c.total);
    int counts[5] = {};
    for (int a = 0; a < c.total; ++a) ++counts[static_cast<int>(DecideWith(a))];
    EXPECT_EQ(counts[0], c.chase);
    EXPECT_EQ(counts[1], c.wave);
    EXPECT_EQ(counts[2], c.down);
    EXPECT_EQ(counts[3], c.up);
    EXPECT_EQ(counts[4], c.still);
  }
}

TEST_F(AiDecision, TheDrawCoversExactlyTheSumOfTheFiveWeights) {
  PlayerDirection& f = Fighter(9);
  f.R_Ability = 1000;  // not part of the draw
  ScriptedDice s;
  DecideStickman(f, s.dice());
  ASSERT_FALSE(s.wholeRanges.empty());
  EXPECT_EQ(s.wholeRanges.front(), (std::pair<int, int>{0, 152}));
  EXPECT_EQ(s.wholeRanges.back(), (std::pair<int, int>{0, 100}));
}

TEST_F(AiDecision, TheLowLevelLimitsAreAppliedAgainAtEachDecision) {
  PlayerDirection& f = Fighter(3);
  f.R_Shield = 40;
  f.R_Ability = 90;
  ScriptedDice s;
  DecideStickman(f, s.dice());
  EXPECT_EQ(f.R_Shield, 1);
  EXPECT_EQ(f.R_Ability, 1);
  f.Level = 5;
  f.R_Shield = 40;
  DecideStickman(f, s.dice());
  EXPECT_EQ(f.R_Shield, 1);
  EXPECT_EQ(f.R_Ability, 1);  // kept: only the shield is lowered from level 4
}

TEST_F(AiDecision, EachBranchSetsItsDeviationsAndKeepsTheRest) {
  PlayerDirection& f = Fighter(4);  // chase 0..49, wave 50..64, down 65, up 66..73, still 74..92
  struct Case {
    int a;
    float deviationX, deviationY, pause;
  } cases[] = {
      {10, 0, 0, 1},        // chase clears both
      {55, 0.25f, -0.5f, 0},  // wave: the two real draws, standing still
      {65, 0.7f, -30, 1},    // hold down keeps DeviationX
      {70, 0.7f, 30, 1},     // hold up keeps DeviationX
      {80, 0.7f, 0.3f, 0},   // stand still keeps both
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.a);
    f.DeviationX = 0.7f;
    f.DeviationY = 0.3f;
    f.PauseSeek = 0.5f;
    ScriptedDice s;
    s.wholes = {c.a, 99};
    if (c.a == 65 || c.a == 70) s.wholes = {c.a, 0, 99};  // the holds' coin comes first
    s.reals = {0.25f, -0.5f};
    DecideStickman(f, s.dice());
    EXPECT_FLOAT_EQ(f.DeviationX, c.deviationX);
    EXPECT_FLOAT_EQ(f.DeviationY, c.deviationY);
    EXPECT_FLOAT_EQ(f.PauseSeek, c.pause);
    EXPECT_FLOAT_EQ(f.ability, 1);
  }
}

TEST_F(AiDecision, TheFollowUpZeroesTheNextStepOnlyWhenAllowedAndWithinTheAbilityWeight) {
  struct Case {
    int level;
    std::deque<int> draws;  // a, then the hold's coin when there is one, then b
    float ability;
  } cases[] = {
      {1, {3, 0}, 0},        {1, {3, 1}, 0},         {1, {3, 2}, 1},    // 2 in 100 at levels 1..3
      {9, {3, 96}, 0},       {9, {3, 97}, 1},                            // chase at level 9
      {9, {110, 1, 0}, 1},   {9, {140, 1, 0}, 1},                        // a hold points the stick at ±30
      {4, {55, 0}, 1},       {4, {80, 0}, 1},                            // wave and stand still: never
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "level " << c.level << " a " << c.draws.front());
    PlayerDirection& f = Fighter(c.level);
    f.ability = 0.5f;
    ScriptedDice s;
    s.wholes = c.draws;
    DecideStickman(f, s.dice());
    EXPECT_FLOAT_EQ(f.ability, c.ability);
    EXPECT_TRUE(s.wholes.empty());
  }
}

TEST_F(AiDecision, TheHoldBranchesFlipACoinForTheFollowUp) {
  PlayerDirection& f = Fighter(9);
  ScriptedDice s;
  s.wholes = {120, 1, 0};
  DecideStickman(f, s.dice());
  ASSERT_EQ(s.wholeRanges.size(), 3u);
  EXPECT_EQ(s.wholeRanges[1], (std::pair<int, int>{0, 2}));
}

TEST_F(AiDecision, TheWandererPausesOnTwoAndDriftsOtherwise) {
  struct Case {
    int power;
    float deviationX, deviationY;
    int follows;
    bool directionCleared;
  } cases[] = {
      {0, 0.5f, -0.6f, 0, false},
      {3, 0.5f, -0.6f, 0, false},
      {2, 0, 0, 1, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.power);
    PlayerDirection& f = Fighter(1);
    f.IsHuman = false;
    f.direction = {1, 0};
    ScriptedDice s;
    s.wholes = {c.power, 1};
    s.reals = {0.5f, -0.6f};
    DecideWanderer(f, s.dice());
    EXPECT_EQ(f.PowerWeapon, c.power);
    EXPECT_FLOAT_EQ(f.DeviationX, c.deviationX);
    EXPECT_FLOAT_EQ(f.DeviationY, c.deviationY);
    EXPECT_EQ(f.AiFollowPlayer, c.follows);
    EXPECT_EQ(f.direction.x == 0, c.directionCleared);
  }
}

TEST(AiDiceRanges, TheWorldsRandomSourceStaysInsideTheAskedRanges) {
  rd::World world;
  AiDice dice = AiDice::From(rd::Services::Of(world).random());
  for (int i = 0; i < 500; ++i) {
    int a = dice.whole(0, 152);
    float d = dice.real(-0.7f, 0.7f);
    ASSERT_GE(a, 0);
    ASSERT_LT(a, 152);
    ASSERT_GE(d, -0.7f);
    ASSERT_LE(d, 0.7f);
  }
}

class AiChase : public ::testing::Test {
 protected:
  void SetUp() override {
    rd::GameObject* point = world.CreateObject("bout2");
    point->transform.SetPosition({0, 0});
    fighter = point->AddComponent<PlayerDirection>();
    brain = point->AddComponent<AiBrain>();
  }
  rd::GameObject* At(const char* name, rd::Vec2 p) {
    rd::GameObject* o = world.CreateObject(name);
    o->transform.SetPosition(p);
    return o;
  }
  rd::World world;
  PlayerDirection* fighter = nullptr;
  AiBrain* brain = nullptr;
};

TEST_F(AiChase, WithNothingToChaseTheFighterSteersNowhere) {
  rd::Vec2 d = brain->Chase(*fighter);
  EXPECT_FLOAT_EQ(d.x, 0);
  EXPECT_FLOAT_EQ(d.y, 0);
}

TEST_F(AiChase, TheTargetWinsOverPlayerOnesTorso) {
  At("Corps", {-4, 0});
  rd::Vec2 toTorso = brain->Chase(*fighter);
  EXPECT_NEAR(toTorso.x, -1, 1e-5f);
  fighter->target.Reset(At("Goal", {0, 3}));
  rd::Vec2 toTarget = brain->Chase(*fighter);
  EXPECT_NEAR(toTarget.x, 0, 1e-5f);
  EXPECT_NEAR(toTarget.y, 1, 1e-5f);
}

// "Corps" is the left fighter's own torso: when the computer plays the left fighter (autoplay,
// the sim) it must run at the right fighter, not at itself.
TEST_F(AiChase, EachSideRunsAtTheOthersTorso) {
  At("Corps", {-4, 0});
  rd::GameObject* right = At("Perso 2", {0, 0});
  world.CreateObject("Corps", right)->transform.SetPosition({5, 0});
  fighter->PlayerOneOrTwo = false;
  EXPECT_NEAR(brain->Chase(*fighter).x, 1, 1e-5f);
  fighter->PlayerOneOrTwo = true;
  EXPECT_NEAR(brain->Chase(*fighter).x, -1, 1e-5f);
}

}  // namespace
}  // namespace game
