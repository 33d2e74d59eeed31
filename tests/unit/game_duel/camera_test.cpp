// The match camera's follow point and zoom.
#include <gtest/gtest.h>

#include "game/duel/duel_camera.h"

namespace game {
namespace {

// In the two-player duel the size is 7.465 plus a quarter of the distance: 16.9 / 4 + 7.465 =
// 11.69. At distance 0 it stays at 7.465, so the minimum of 11 passed here holds for co-op
// survival but not for that duel. The 5 is the current size, which single-player survival returns
// unchanged.
TEST(CameraTest, ZoomGrowsWithTheDistanceBetweenTheFighters) {
  struct Case {
    CameraMode mode;
    float distance, size;
  } cases[] = {
      {CameraMode::kTwoPlayerDuel, 16.9f, 11.69f},
      {CameraMode::kTwoPlayerDuel, 20.9f, 12.69f},
      {CameraMode::kTwoPlayerDuel, 0.f, 7.465f},
      {CameraMode::kOnePlayerDuel, 21.9f, 12.69f},
      {CameraMode::kCoopSurvival, 26.9f, 12.69f},
      {CameraMode::kCoopSurvival, 0.f, 11.f},  // 10 by the formula, held at the minimum
      {CameraMode::kSurvival, 40.f, 5.f},      // single-player survival keeps its size
  };
  for (const Case& c : cases)
    EXPECT_NEAR(CameraSizeFor(c.mode, c.distance, 5.f, 11.f), c.size, 1e-4f)
        << static_cast<int>(c.mode) << " at " << c.distance;
}

TEST(CameraTest, OnePlayerDuelFollowsASixthOfTheWayTowardTheOpponent) {
  CameraFollow f = FollowPoint(CameraMode::kOnePlayerDuel, {0, 0}, {12, 6});
  EXPECT_NEAR(f.point.x, 2.f, 1e-5f);
  EXPECT_NEAR(f.point.y, 1.f, 1e-5f);
  // The two-player duel follows the midpoint, 12 / 2 = 6, while single-player survival stays on
  // the first position and ignores the second.
  EXPECT_EQ(FollowPoint(CameraMode::kTwoPlayerDuel, {0, 0}, {12, 6}).point.x, 6.f);
  EXPECT_EQ(FollowPoint(CameraMode::kSurvival, {3, 4}, {12, 6}).point.x, 3.f);
  EXPECT_EQ(FollowPoint(CameraMode::kCoopSurvival, {0, 0}, {12, 6}).gain, 10.f);
}

}  // namespace
}  // namespace game
