// The soft-edged scan of overlapping convex pieces (a stroke's capsules): each pixel once, with
// the part the union covers, so the pixels add up to the union's area.
#include <gtest/gtest.h>

#include <map>
#include <utility>
#include <vector>

#include "engine/render/span_fill.h"

namespace rd {
namespace {

std::vector<Vec2> Box(float x0, float y0, float x1, float y1) { return {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}}; }

struct UnionCase {
  const char* name;
  std::vector<std::vector<Vec2>> pieces;
  float area;  // of the union
};

TEST(ConvexUnion, EachPixelOnceAndTheAreaOfTheUnion) {
  const SDL_Rect clip{0, 0, 64, 64};
  const UnionCase cases[] = {
      {"one box, off the pixel grid", {Box(2.3f, 3.6f, 10.8f, 7.1f)}, 8.5f * 3.5f},
      {"two boxes overlapping", {Box(2, 2, 12, 6), Box(8, 4, 20, 9.5f)}, 40 + 66 - 8},
      {"one inside the other", {Box(2, 2, 20, 20), Box(5.5f, 5.5f, 9, 9)}, 324},
      // Edges on the same half pixels: counted twice, their pixels would come out whole.
      {"the same box twice", {Box(2.5f, 3.5f, 10.5f, 8.5f), Box(2.5f, 3.5f, 10.5f, 8.5f)}, 40},
      {"apart on the same rows", {Box(1, 1, 5, 4), Box(9.25f, 1, 14, 4)}, 12 + 14.25f},
      {"edge to edge", {Box(1, 1, 6.5f, 4), Box(6.5f, 1, 12, 4)}, 33},
      {"a triangle over a box", {Box(0, 0, 10, 10), {{5, 5}, {15, 5}, {5, 15}}}, 100 + 50 - 25},
      {"cut by the clip", {Box(-5, 60, 10, 70)}, 10 * 4},
  };
  std::vector<CoverageRun> runs;
  for (const UnionCase& c : cases) {
    ScanConvexUnion(c.pieces, clip, &runs);
    std::map<std::pair<int, int>, int> seen;
    float area = 0;
    for (const CoverageRun& r : runs) {
      EXPECT_GT(r.coverage, 0.f) << c.name;
      EXPECT_LE(r.coverage, 1.f) << c.name;
      for (int x = r.x0; x < r.x1; ++x) {
        EXPECT_TRUE(x >= 0 && x < 64 && r.y >= 0 && r.y < 64) << c.name << " outside the clip";
        EXPECT_EQ(++seen[std::make_pair(x, r.y)], 1) << c.name << " writes " << x << "," << r.y << " twice";
      }
      area += r.coverage * float(r.x1 - r.x0);
    }
    // Four sub-rows a pixel measure the cover across exactly and down in quarters.
    EXPECT_NEAR(area, c.area, 0.02f * c.area + 1.f) << c.name;
  }
}

TEST(ConvexUnion, NothingForNoPiecesOrAnEmptyClip) {
  std::vector<CoverageRun> runs{{0, 0, 1, 1.f}};
  ScanConvexUnion({}, {0, 0, 32, 32}, &runs);
  EXPECT_TRUE(runs.empty());
  std::vector<std::vector<Vec2>> pieces{Box(1, 1, 5, 5), {{0, 0}, {3, 3}}};  // a piece of two points is skipped
  ScanConvexUnion(pieces, {0, 0, 0, 32}, &runs);
  EXPECT_TRUE(runs.empty());
  ScanConvexUnion(pieces, {0, 0, 32, 32}, &runs);
  EXPECT_FALSE(runs.empty());
}

}  // namespace
}  // namespace rd
