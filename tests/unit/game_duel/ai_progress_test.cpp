// A computer fighter held back from its opponent hops over what holds it: first the watch on the
// gap alone, then on the real chase of a fighter that does not get anywhere.
#include <gtest/gtest.h>

#include <functional>

#include "game/duel/ai_brain.h"
#include "game/duel/ai_progress.h"
#include "tests/support/fighter_arena.h"

namespace game {
namespace {

// The gap to the opponent step by step, and the steps on which the fighter hops.
struct ProgressCase {
  const char* name;
  std::function<float(int step)> gap;
  int steps;
  int firstHop;  // -1: never
  int hops;      // how many of the steps hop
};

TEST(AiProgress, AGapThatStaysOpenMakesTheFighterHopForAWhile) {
  const int stuck = ChaseProgress::kStuckSteps, hop = ChaseProgress::kHopSteps;
  const ProgressCase cases[] = {
      {"closing steadily: no hop", [](int s) { return 12.f - 0.1f * s; }, 90, -1, 0},
      {"held at a wall: hops after the wait, for the hop's length", [](int) { return 6.f; }, stuck + hop, stuck - 1,
       hop},
      // The first hop takes steps stuck - 1 .. stuck + hop - 2, the wait the next stuck - 1.
      {"still held after the hop: waits as long again before the next", [](int) { return 6.f; },
       2 * stuck + hop - 1, stuck - 1, hop + 1},
      {"creeping slower than the progress needed: hops", [](int s) { return 6.f - 0.01f * s; }, stuck, stuck - 1, 1},
      {"at its opponent already: never hops", [](int) { return 2.f; }, 200, -1, 0},
      {"the opponent going away: hops", [](int s) { return 6.f + 0.05f * s; }, stuck, stuck - 1, 1},
  };
  for (const ProgressCase& c : cases) {
    SCOPED_TRACE(c.name);
    ChaseProgress progress;
    int firstHop = -1, hops = 0;
    for (int s = 0; s < c.steps; ++s)
      if (progress.Step(c.gap(s))) {
        if (firstHop < 0) firstHop = s;
        ++hops;
      }
    EXPECT_EQ(firstHop, c.firstHop);
    EXPECT_EQ(hops, c.hops);
  }
}

TEST(AiProgress, NotChasingStartsTheWaitAfresh) {
  ChaseProgress progress;
  for (int s = 0; s < ChaseProgress::kStuckSteps - 2; ++s) EXPECT_FALSE(progress.Step(6));
  progress.Reset();
  for (int s = 0; s < ChaseProgress::kStuckSteps - 2; ++s) EXPECT_FALSE(progress.Step(6)) << "step " << s;
}

// The real chase of the red fighter standing on the ground (its own stick idle, so it stays where
// it is): kept from its target for long enough while chasing, the chase turns into a hop.
struct StandingCase {
  const char* name;
  rd::Vec2 target;
  bool standingStill;  // the decision of the moment: stand still rather than chase
  bool hops;
};

TEST(AiProgress, TheRealChaseHopsOnlyWhenChasingAndHeldOffItsTarget) {
  const StandingCase cases[] = {
      {"chasing a target far off to the right", {12, 0.6f}, false, true},
      {"standing still by decision", {12, 0.6f}, true, false},
      {"already at its target", {1.5f, 0.6f}, false, false},
  };
  for (const StandingCase& c : cases) {
    SCOPED_TRACE(c.name);
    testing::FighterArena arena("fighter_red.json");
    AiBrain* brain = arena.controller->gameObject().AddComponent<AiBrain>();
    brain->level = 9;
    rd::GameObject* goal = arena.world.CreateObject("Goal");
    goal->transform.SetPosition(c.target);
    arena.controller->target.Reset(goal);
    bool hopped = false;
    for (int s = 0; s < ChaseProgress::kStuckSteps + 10; ++s) {
      arena.world.Frame(0.02f);
      arena.controller->PauseSeek = c.standingStill ? 0 : 1;  // after the controller's start
      rd::Vec2 d = brain->Chase(*arena.controller);
      if (s == 0) {
        EXPECT_LT(d.y, 0.5f) << "it hops from the start";
      }
      if (d.y > 0.5f && d.x > 0.5f) hopped = true;
    }
    EXPECT_EQ(hopped, c.hops);
  }
}

}  // namespace
}  // namespace game
