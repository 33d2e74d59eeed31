// Where the computer sees the body it chases: the strongest level where it is, a weaker one late
// by a few steps a level, across only while the opponent comes closer, up and down always; an
// opponent through a portal looked for where it vanished, for a while or while it flickers; then
// the lag on the real chase, which follows the level and starts afresh on a new body.
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/world.h"
#include "game/duel/ai_brain.h"
#include "game/duel/ai_sighting.h"
#include "game/duel/player_direction.h"

namespace game {
namespace {

// The opponent's path, one position a step, seen by a fighter whose steering point is at x = 0.
struct SightCase {
  const char* name;
  int level;
  std::function<rd::Vec2(int step)> path;
  int steps;      // steps recorded; the last one is step steps - 1
  rd::Vec2 seen;  // where the fighter sees it on that last step
};

void ExpectSeen(const SightCase& c) {
  SCOPED_TRACE(c.name);
  OpponentSighting sighting;
  rd::Vec2 seen;
  for (int s = 0; s < c.steps; ++s) seen = sighting.See(c.path(s), 0, c.level);
  EXPECT_NEAR(seen.x, c.seen.x, 1e-4f);
  EXPECT_NEAR(seen.y, c.seen.y, 1e-4f);
}

TEST(AiSighting, WeakerLevelsSeeAnOpponentComingOrRisingLate) {
  const auto comingFromTheRight = [](int s) { return rd::Vec2{10.f - 0.1f * s, 0}; };
  const auto goingAwayLeft = [](int s) { return rd::Vec2{-2.f - 0.1f * s, 0}; };
  const auto rising = [](int s) { return rd::Vec2{-3, 0.1f * s}; };
  const SightCase cases[] = {
      {"level 9 sees a coming opponent where it is", 9, comingFromTheRight, 50, {5.1f, 0}},
      {"level 7 sees it 8 steps late", 7, comingFromTheRight, 50, {5.9f, 0}},
      {"level 1 sees it 32 steps late", 1, comingFromTheRight, 50, {8.3f, 0}},
      {"before the lag has passed, where it was first seen", 1, comingFromTheRight, 10, {10, 0}},
      {"an opponent going away is seen where it is", 1, goingAwayLeft, 50, {-6.9f, 0}},
      {"a rise is seen 12 steps a level late", 5, rising, 80, {-3, 3.1f}},
      {"level 9 sees the rise at once", 9, rising, 80, {-3, 7.9f}},
      {"a level below 1 sees as level 1", 0, rising, 120, {-3, 2.3f}},
      {"a level above 9 sees as level 9", 12, comingFromTheRight, 50, {5.1f, 0}},
  };
  for (const SightCase& c : cases) ExpectSeen(c);
}

// An opponent standing at (5, 0) goes through a portal to (-15, 5) on step 10.
TEST(AiSighting, AnOpponentThroughAPortalIsLookedForWhereItVanishedAWhile) {
  const int hold = OpponentSighting::kWarpHoldSteps;
  const auto warped = [](int s) { return s < 10 ? rd::Vec2{5, 0} : rd::Vec2{-15, 5}; };
  // Flickering between two portals every 30 steps, on the far one at the last step.
  const auto flickering = [](int s) { return (s / 30) % 2 == 0 ? rd::Vec2{5, 0} : rd::Vec2{-15, 5}; };
  const auto walkingBack = [](int s) { return s < 10 ? rd::Vec2{5, 0} : rd::Vec2{-15.f + 0.01f * s, 5}; };
  const SightCase cases[] = {
      {"just after the warp: where it vanished", 9, warped, 12, {5, 0}},
      {"on the hold's last step: still there", 9, warped, 10 + hold, {5, 0}},
      {"after the hold: where it is", 9, warped, 11 + hold, {-15, 5}},
      {"flickering: always where it first vanished", 9, flickering, 150, {5, 0}},
      {"a weak level after the hold: where it is, the warp not taken for a run", 1, warped, 11 + hold, {-15, 5}},
      {"walking on after the warp: followed once the hold is over", 9, walkingBack, 20 + hold, {-15.f + 0.01f * (19 + hold), 5}},
  };
  for (const SightCase& c : cases) ExpectSeen(c);
}

TEST(AiSighting, AStillOpponentIsSeenWhereItStandsAtEveryLevel) {
  for (int level = 1; level <= 9; ++level) {
    OpponentSighting sighting;
    rd::Vec2 seen;
    for (int s = 0; s < 100; ++s) seen = sighting.See({-4, 1.5f}, 0.3f, level);
    EXPECT_FLOAT_EQ(seen.x, -4) << "level " << level;
    EXPECT_FLOAT_EQ(seen.y, 1.5f) << "level " << level;
  }
}

TEST(AiSighting, ForgettingStartsAfreshFromTheNextSighting) {
  OpponentSighting sighting;
  for (int s = 0; s < 40; ++s) sighting.See({8, 0.1f * s}, 0, 1);
  sighting.Forget();
  rd::Vec2 seen = sighting.See({2, 6}, 0, 1);
  EXPECT_FLOAT_EQ(seen.x, 2);
  EXPECT_FLOAT_EQ(seen.y, 6);
}

// The real chase of a computer fighter at the origin: its target leaps up beside it.
class AiChaseSighting : public ::testing::Test {
 protected:
  AiChaseSighting() {
    rd::GameObject* point = world.CreateObject("bout2");
    fighter = point->AddComponent<PlayerDirection>();
    brain = point->AddComponent<AiBrain>();
    goal = world.CreateObject("Goal");
    goal->transform.SetPosition({-4, 0});
    fighter->target.Reset(goal);
  }
  // Chases for `steps` with the target still, then once more after it leapt to (-4, 4).
  rd::Vec2 ChaseAfterLeap(int level, int steps) {
    fighter->Level = level;
    for (int s = 0; s < steps; ++s) brain->Chase(*fighter);
    goal->transform.SetPosition({-4, 4});
    return brain->Chase(*fighter);
  }

  rd::World world;
  PlayerDirection* fighter = nullptr;
  AiBrain* brain = nullptr;
  rd::GameObject* goal = nullptr;
};

TEST_F(AiChaseSighting, TheStrongestLevelFollowsALeapAtOnce) {
  rd::Vec2 d = ChaseAfterLeap(9, 30);
  EXPECT_NEAR(d.x, -0.7071f, 1e-3f);
  EXPECT_NEAR(d.y, 0.7071f, 1e-3f);
}

TEST_F(AiChaseSighting, AWeakLevelStillRunsWhereTheTargetStood) {
  rd::Vec2 d = ChaseAfterLeap(3, 30);
  EXPECT_NEAR(d.x, -1, 1e-5f);
  EXPECT_NEAR(d.y, 0, 1e-5f);
}

TEST_F(AiChaseSighting, ANewTargetIsSeenWhereItIsEvenByAWeakLevel) {
  ChaseAfterLeap(1, 30);
  rd::GameObject* other = world.CreateObject("Other");
  other->transform.SetPosition({3, 0});
  fighter->target.Reset(other);
  EXPECT_NEAR(brain->Chase(*fighter).x, 1, 1e-5f);
}

}  // namespace
}  // namespace game
