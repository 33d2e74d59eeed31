/*
 * Checks the on-screen stick's arithmetic as plain functions, with no world or touch events. One
 * group follows a touch from a point on the background to a raw and a capped reading and on to the
 * knob's shift in pixels. The other places the background itself: under the finger, kept on its
 * own half of the screen, with the middle line apart from both halves.
 */
#include <gtest/gtest.h>

#include "game/duel/stick_input.h"
#include "tests/support/case_names.h"

namespace game {
namespace {

// Local points run from -1 to 0 in x and from 0 to 1 in y, so the centre is {-0.5, 0.5}. The
// distance from it is doubled, which puts the edges at 1: an x of -0.45 reads 0.1.
struct ReadCase {
  const char* name;
  rd::Vec2 local;
  rd::Vec2 raw;
  rd::Vec2 capped;
};

class StickReadingTable : public ::testing::TestWithParam<ReadCase> {};

TEST_P(StickReadingTable, MapsThePointAcrossTheBackgroundAndCapsIt) {
  const ReadCase& c = GetParam();
  StickReading r = ReadStick(c.local);
  EXPECT_NEAR(r.raw.x, c.raw.x, 1e-4f);
  EXPECT_NEAR(r.raw.y, c.raw.y, 1e-4f);
  EXPECT_NEAR(r.capped.x, c.capped.x, 1e-3f);
  EXPECT_NEAR(r.capped.y, c.capped.y, 1e-3f);
  // The cap limits the length, not each axis. The corner {-1, 1} is 1.414 long and shrinks to
  // 0.25, leaving 0.25 / 1.414 = 0.1768 on each axis, so the direction is kept.
  EXPECT_LE(r.capped.Length(), kStickInputCap + 1e-6f);
}

INSTANTIATE_TEST_SUITE_P(
    Points, StickReadingTable,
    ::testing::Values(ReadCase{"Centre", {-0.5f, 0.5f}, {0, 0}, {0, 0}},
                      ReadCase{"RightEdgeMiddle", {0, 0.5f}, {1, 0}, {0.25f, 0}},
                      ReadCase{"TopLeftCorner", {-1, 1}, {-1, 1}, {-0.1768f, 0.1768f}},
                      ReadCase{"BottomEdge", {-0.5f, 0}, {0, -1}, {0, -0.25f}},
                      ReadCase{"InsideTheCapIsUntouched", {-0.45f, 0.55f}, {0.1f, 0.1f}, {0.1f, 0.1f}}),
    rd::test_support::CaseName());

// The offset is input times size over distance: 0.25 x 200 / 4 = 12.5. Taking 0 and -3 as 1 avoids
// a division by zero and a knob that moves the wrong way.
TEST(KnobOffset, HandleDistanceBelowOneCountsAsOne) {
  for (int distance : {0, -3}) {
    rd::Vec2 knob = KnobOffset({0.25f, -0.25f}, {200, 100}, distance);
    EXPECT_FLOAT_EQ(knob.x, 50);
    EXPECT_FLOAT_EQ(knob.y, -25);
  }
  EXPECT_FLOAT_EQ(KnobOffset({0.25f, 0}, {200, 100}, 4).x, 12.5f);
}

// The corner is the bottom right one: a 100 x 80 background covers x - 100 to x and y to y + 80.
// On the left x therefore stays within 100 to 500, on the right within 600 to 1001, and y within 0
// to 420.
struct ClampCase {
  const char* name;
  StickSide side;
  rd::Vec2 corner;
  rd::Vec2 expected;
};

class BackgroundClampTable : public ::testing::TestWithParam<ClampCase> {};

// A 1001 x 500 window: the middle is pixel 500; backgrounds are 100 x 80.
TEST_P(BackgroundClampTable, KeepsTheBackgroundOnItsHalf) {
  const ClampCase& c = GetParam();
  rd::Vec2 got = ClampBackground(c.side, c.corner, {100, 80}, {1001, 500});
  EXPECT_EQ(got, c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Corners, BackgroundClampTable,
    ::testing::Values(ClampCase{"LeftInside", StickSide::Left, {300, 200}, {300, 200}},
                      ClampCase{"LeftPastScreenEdge", StickSide::Left, {20, -50}, {100, 0}},
                      ClampCase{"LeftPastMiddle", StickSide::Left, {900, 1000}, {500, 420}},
                      ClampCase{"RightPastMiddle", StickSide::Right, {450, 10}, {600, 10}},
                      ClampCase{"RightPastScreenEdge", StickSide::Right, {5000, 430}, {1001, 420}}),
    rd::test_support::CaseName());

TEST(CornerUnderFinger, CentresTheBackgroundOnTheFingerWhenThereIsRoom) {
  rd::Vec2 corner = CornerUnderFinger(StickSide::Left, {200, 200}, {100, 80}, {1000, 500});
  EXPECT_EQ(corner, (rd::Vec2{250, 160}));
  EXPECT_TRUE(InsideBackground({200, 200}, corner, {100, 80}));
}

TEST(ScreenHalves, TheMiddleLineBelongsToNeitherHalf) {
  rd::Vec2 screen{1001, 500};  // odd width: the middle is rounded down to 500
  EXPECT_EQ(HalfOf({499.5f, 10}, screen), ScreenHalf::Left);
  EXPECT_EQ(HalfOf({500, 10}, screen), ScreenHalf::Middle);
  EXPECT_EQ(HalfOf({500.5f, 10}, screen), ScreenHalf::Right);
}

}  // namespace
}  // namespace game
