/*
 * Checks the geometry behind filled shapes and dashed lines by measuring results rather than
 * comparing exact output. Each outline in the polygon list is used twice: cut into triangles, then
 * scanned into per-row pixel runs, with both totals held against the area from SignedArea2.
 * Separate coverage tests pin down where runs start and end for aligned, half-pixel, negative and
 * clipped rectangles. The dash tests cut one bent line and count the pieces and their drawn
 * length.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/dash_pattern.h"
#include "engine/render/span_fill.h"
#include "engine/render/triangulate.h"
#include "tests/support/case_names.h"

namespace rd {
namespace {

// Half the size of the cross product of two sides; the absolute value makes the result the same
// for either winding.
float TriangleArea(Vec2 a, Vec2 b, Vec2 c) { return std::fabs(Cross(b - a, c - a)) * 0.5f; }

struct PolygonCase {
  const char* name;
  std::vector<Vec2> points;
};

class Triangulation : public testing::TestWithParam<PolygonCase> {};

// The triangles must cover exactly the polygon's area: a wrong ear adds area outside a concave
// outline or leaves holes.
TEST_P(Triangulation, TrianglesCoverThePolygonArea) {
  const auto& pts = GetParam().points;
  std::vector<int> tris = Triangulate(pts);
  // n points give n - 2 triangles of three indices each, so the 12-point comb needs 30. A point in
  // the middle of a straight side still counts.
  ASSERT_EQ(tris.size(), (pts.size() - 2) * 3);
  float sum = 0;
  for (size_t i = 0; i < tris.size(); i += 3) sum += TriangleArea(pts[tris[i]], pts[tris[i + 1]], pts[tris[i + 2]]);
  // SignedArea2 is twice the area, negative for one of the two windings, hence the fabs and the
  // half.
  EXPECT_NEAR(sum, std::fabs(SignedArea2(pts)) * 0.5f, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, Triangulation,
    testing::Values(PolygonCase{"square_ccw", {{0, 0}, {1, 0}, {1, 1}, {0, 1}}},
                    PolygonCase{"square_cw", {{0, 0}, {0, 1}, {1, 1}, {1, 0}}},
                    PolygonCase{"l_shape", {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}}},
                    PolygonCase{"comb", {{0, 0}, {5, 0}, {5, 3}, {4, 3}, {4, 1}, {3, 1}, {3, 3}, {2, 3}, {2, 1}, {1, 1}, {1, 3}, {0, 3}}},
                    PolygonCase{"star_cw",
                                {{0, -95}, {23.5f, -32.4f}, {90.3f, -29.4f}, {38, 12.4f}, {55.8f, 76.9f},
                                 {0, 40}, {-55.8f, 76.9f}, {-38, 12.4f}, {-90.3f, -29.4f}, {-23.5f, -32.4f}}},
                    PolygonCase{"collinear_point", {{0, 0}, {1, 0}, {2, 0}, {2, 2}, {0, 2}}}),
    rd::test_support::CaseName());

TEST(Triangulation, DegenerateGivesNothing) {
  EXPECT_TRUE(Triangulate(std::vector<Vec2>{{0, 0}, {1, 1}}).empty());
  // Three points on one line enclose no area, so the result is empty rather than one flat
  // triangle.
  EXPECT_TRUE(Triangulate(std::vector<Vec2>{{0, 0}, {1, 1}, {2, 2}}).empty());
}

// Summed pixel coverage must equal the polygon's area: edge pixels counted twice, or runs
// overlapping partial pixels, show up as extra area; gaps as missing area.
TEST_P(Triangulation, CoverageAddsUpToTheArea) {
  std::vector<Vec2> pts;
  // Scaling by 7.3 and shifting by fractions puts edges off the pixel grid, so partial pixels
  // occur. Even the star stays inside the 2000 by 2000 clip: its top is at 750.7 - 95 * 7.3 =
  // 57.2.
  for (Vec2 p : GetParam().points) pts.push_back(p * 7.3f + Vec2{800.4f, 750.7f});
  std::vector<CoverageRun> runs;
  ScanCoverage(pts, {0, 0, 2000, 2000}, &runs);
  double covered = 0;
  // x1 is one past the last pixel, so x1 - x0 is the number of pixels sharing this coverage.
  for (const auto& r : runs) covered += double(r.x1 - r.x0) * r.coverage;
  double area = std::fabs(SignedArea2(pts)) * 0.5;
  // The flat 2 matters for small shapes: the unit square scales to about 53.3 pixels, where 1%
  // alone would allow only half a pixel.
  EXPECT_NEAR(covered, area, area * 0.01 + 2);
}

TEST(Coverage, PixelAlignedRectIsAllFullRuns) {
  Vec2 rect[] = {{10, 20}, {30, 20}, {30, 25}, {10, 25}};
  std::vector<CoverageRun> runs;
  ScanCoverage(rect, {0, 0, 100, 100}, &runs);
  // One run per row for rows 20 to 24; no empty or zero-coverage runs may be added at the aligned
  // edges.
  ASSERT_EQ(runs.size(), 5u);
  for (const auto& r : runs) {
    EXPECT_EQ(r.x0, 10);
    EXPECT_EQ(r.x1, 30);
    EXPECT_FLOAT_EQ(r.coverage, 1.f);
  }
}

// Recordings are scanned past the screen's edges, so pixels may lie left of and above 0.
TEST(Coverage, WholeRunsLeftOfTheOrigin) {
  Vec2 rect[] = {{-30.5f, -8}, {-10, -8}, {-10, -6}, {-30.5f, -6}};
  std::vector<CoverageRun> runs;
  ScanCoverage(rect, {-100, -100, 200, 200}, &runs);
  ASSERT_EQ(runs.size(), 4u);  // per row: the half-covered pixel, then the whole run
  for (size_t i = 0; i < runs.size(); i += 2) {
    // -30.5 lies in pixel -31, which spans -31 to -30. Truncating toward zero instead of rounding
    // down would give -30 and shift the edge by a pixel.
    EXPECT_EQ(runs[i].x0, -31);
    EXPECT_NEAR(runs[i].coverage, 0.5f, 1e-4f);
    EXPECT_EQ(runs[i + 1].x0, -30);
    EXPECT_EQ(runs[i + 1].x1, -10);
    EXPECT_FLOAT_EQ(runs[i + 1].coverage, 1.f);
  }
}

TEST(Coverage, HalfPixelEdgeIsHalfCovered) {
  Vec2 rect[] = {{10.5f, 0}, {20, 0}, {20, 1}, {10.5f, 1}};
  std::vector<CoverageRun> runs;
  ScanCoverage(rect, {0, 0, 100, 100}, &runs);
  ASSERT_EQ(runs.size(), 2u);
  EXPECT_EQ(runs[0].x0, 10);
  EXPECT_NEAR(runs[0].coverage, 0.5f, 1e-4f);
  EXPECT_EQ(runs[1].x0, 11);
  EXPECT_EQ(runs[1].x1, 20);
}

TEST(Coverage, ClipCutsRunsAndRows) {
  Vec2 rect[] = {{-50, -50}, {50, -50}, {50, 50}, {-50, 50}};
  std::vector<CoverageRun> runs;
  ScanCoverage(rect, {10, 10, 5, 3}, &runs);
  // The clip is x, y, width, height, so it keeps columns 10 to 14 and rows 10 to 12: three rows,
  // each cut to a single run.
  ASSERT_EQ(runs.size(), 3u);
  for (const auto& r : runs) {
    EXPECT_EQ(r.x0, 10);
    EXPECT_EQ(r.x1, 15);
    EXPECT_GE(r.y, 10);
    EXPECT_LT(r.y, 13);
  }
}

float DashLength(const Dash& d) {
  float len = 0;
  for (size_t i = 1; i < d.points.size(); ++i) len += Distance(d.points[i - 1], d.points[i]);
  return len;
}

struct DashCase {
  const char* name;
  // offset moves the pattern forward along the line and wraps at dash + gap. With 1, 1 and 1.5 the
  // dashes lie at 0 to 0.5, 1.5 to 2.5 and so on to 9.5 to 10: six pieces, 5 in total. Offsets 3.5
  // and -0.5 wrap to the same pattern.
  float dash, gap, offset;
  size_t count;
  float total;  // drawn length
};

class Dashes : public testing::TestWithParam<DashCase> {};

// A bent line of length 10: (0,0) -> (4,0) -> (4,6).
TEST_P(Dashes, CountAndDrawnLength) {
  const DashCase& c = GetParam();
  auto dashes = CutDashes({{0, 0}, {4, 0}, {4, 6}}, c.dash, c.gap, c.offset);
  EXPECT_EQ(dashes.size(), c.count);
  float total = 0;
  for (auto& d : dashes) total += DashLength(d);
  EXPECT_NEAR(total, c.total, 1e-4f);
}

// The solid case has a zero dash and gap and must give the whole line as one piece, not loop over
// a pattern of no length.
INSTANTIATE_TEST_SUITE_P(
    Cases, Dashes,
    testing::Values(DashCase{"solid", 0, 0, 0, 1, 10}, DashCase{"even", 1, 1, 0, 5, 5},
                    DashCase{"shift_cuts_both_ends", 1, 1, 1.5f, 6, 5},
                    DashCase{"offset_wraps", 1, 1, 3.5f, 6, 5}, DashCase{"negative_offset", 1, 1, -0.5f, 6, 5},
                    DashCase{"dash_over_the_bend", 3, 2, 0, 2, 6}),
    rd::test_support::CaseName());

TEST(Dashes, DashFollowsTheBend) {
  auto dashes = CutDashes({{0, 0}, {4, 0}, {4, 6}}, 3, 2, 3);  // the first full dash spans 3..6
  ASSERT_GE(dashes.size(), 2u);
  // With a period of 5 and offset 3, the dash before this one runs from -2 to 1 and leaves a piece
  // at 0 to 1, so the full dash has index 1. It goes (3,0), (4,0), (4,2), keeping the corner as a
  // point of its own.
  const Dash& d = dashes[1];
  ASSERT_EQ(d.points.size(), 3u);
  EXPECT_EQ(d.points[1], (Vec2{4, 0}));
  EXPECT_NEAR(d.points[2].y, 2, 1e-4f);
}

}  // namespace
}  // namespace rd
