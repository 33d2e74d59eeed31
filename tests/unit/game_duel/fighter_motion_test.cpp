// The fighter prefabs on a practice floor, steered by a scripted stick: what a player must feel.
#include "engine/physics/hinge_joint.h"
#include "game/duel/balance.h"
#include "game/duel/leg.h"
#include "tests/support/case_names.h"
#include "tests/support/fighter_arena.h"

namespace game {
namespace {

using testing::FighterArena;

struct Team {
  const char* name;
  const char* prefab;
  float forward;  // the way this fighter faces
};

// Each test runs once per team, and multiplying x by the team's forward sign lets one check serve
// both facings.
class FighterMotion : public ::testing::TestWithParam<Team> {};

// Five seconds of full stick toward either side.
TEST_P(FighterMotion, RunsUprightWhileSteeredSideways) {
  // A new arena for each direction keeps the first run's position and momentum out of the second.
  for (float sense : {1.f, -1.f}) {
    FighterArena arena(GetParam().prefab);
    ASSERT_NE(arena.controller, nullptr);
    // One second at 0.02 per step lets the fighter settle on the floor before anything is
    // measured.
    arena.Hold({0, 0}, 50);
    arena.ResetCounts();
    float x0 = arena.torso->position().x;
    arena.Hold({sense, 0}, 250);
    // Multiplying by sense turns a run to the left into a positive distance: from 0 to -6 with
    // sense -1 gives 6.
    EXPECT_GE((arena.torso->position().x - x0) * sense, 5) << "sense " << sense;
    // Of 250 steps, at least 225 must be upright, which leaves room for brief stumbles.
    EXPECT_GE(arena.uprightSteps, arena.stepsRun * 9 / 10) << "sense " << sense;
  }
}

TEST_P(FighterMotion, StandsStillWithoutAStick) {
  FighterArena arena(GetParam().prefab);
  arena.Hold({0, 0}, 50);
  float x0 = arena.torso->position().x;
  arena.ResetCounts();
  arena.Hold({0, 0}, 150);
  EXPECT_EQ(arena.uprightSteps, arena.stepsRun);
  EXPECT_LT(std::fabs(arena.torso->position().x - x0), 1);
  EXPECT_GT(arena.minTorsoY, 0.7f);  // on its feet, not sitting
}

TEST_P(FighterMotion, AJumpLiftsTheTorsoAMetre) {
  FighterArena arena(GetParam().prefab);
  arena.Hold({0, 0}, 60);
  float before = arena.torso->position().y;
  // Checked before the jump so that an unmet precondition is reported as such and not as a jump
  // that was too low.
  ASSERT_GT(arena.controller->ColTime, 30);
  arena.controller->Jump();
  arena.ResetCounts();
  arena.Hold({0, 0}, 60);
  EXPECT_GE(arena.maxTorsoY - before, 1);
}

TEST_P(FighterMotion, GetsBackUpWithinTwoSecondsOfBeingKnockedFlat) {
  FighterArena arena(GetParam().prefab, {0, 0.5f});
  arena.fighter->transform.SetRotation(90);  // lying on its back before it wakes
  // A frame of zero length lets the fighter wake in the lying pose without time passing; the stun
  // values are set after it so that waking cannot overwrite them.
  arena.world.Frame(0);
  arena.fighter->FindDeep("Corps")->GetComponent<Balance>()->stun = 15;    // and dazed by the hit
  arena.controller->stunArm = 10;
  int upright = 0, steps = 0;
  while (upright < 10 && steps < 100) {
    arena.Hold({0, 0}, 1);
    // Counts consecutive upright steps: one step beyond 45 degrees sets it back to 0, so swinging
    // through vertical is not enough. With the limit of 100 steps, the final run of ten has to
    // begin by step 91.
    upright = arena.Tilt() <= 45 ? upright + 1 : 0;
    ++steps;
  }
  EXPECT_EQ(upright, 10) << "still down after " << steps << " steps";
}

TEST_P(FighterMotion, ClimbsAStep) {
  FighterArena arena(GetParam().prefab);
  float f = GetParam().forward;
  // The step covers x 3 to 7 on the side the fighter faces, with its top at 0.3, so reaching x 5
  // means the torso is over its middle.
  arena.Block("Marche", {f * 5, 0.15f}, {4, 0.3f});
  arena.Hold({0, 0}, 30);
  int steps = 0;
  while (arena.torso->position().x * f < 5 && steps < 250) {
    arena.Hold({f, 0}, 1);
    ++steps;
  }
  EXPECT_LT(steps, 250) << "stuck at x " << arena.torso->position().x;
  EXPECT_GT(arena.torso->position().y, 1.0f);  // standing on the step, above its 0.3 height
  EXPECT_LE(arena.Tilt(), 45);
}

TEST_P(FighterMotion, LegsSwapOnlyWhileSteeringSideways) {
  FighterArena arena(GetParam().prefab);
  Leg* leg = arena.fighter->FindDeep("Jambe G")->GetComponent<Leg>();
  arena.Hold({0, 0}, 60);
  // Compares the leg's state before and after every single step, because a longer Hold would miss
  // a swap that was undone within it.
  auto swapsOver = [&](rd::Vec2 input, int steps) {
    int swaps = 0;
    for (int i = 0; i < steps; ++i) {
      int before = leg->state;
      arena.Hold(input, 1);
      swaps += leg->state != before;
    }
    return swaps;
  };
  EXPECT_EQ(swapsOver({0, 0}, 100), 0);
  EXPECT_GE(swapsOver({GetParam().forward, 0}, 150), 4);
}

// The sign is the facing: blue looks toward positive x, red toward negative x.
INSTANTIATE_TEST_SUITE_P(Teams, FighterMotion,
                         ::testing::Values(Team{"Blue", "fighter_blue.json", 1}, Team{"Red", "fighter_red.json", -1}),
                         rd::test_support::CaseName());

}  // namespace
}  // namespace game
