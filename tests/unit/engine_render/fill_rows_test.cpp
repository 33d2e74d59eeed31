// Fills sent as joined rectangles grouped by colour: the joins and the pixels they leave.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/render/color_groups.h"
#include "engine/render/painter.h"
#include "engine/render/span_fill.h"
#include "engine/render/window.h"
#include "tests/support/case_names.h"
#include "tests/support/pixels.h"

namespace rd {
namespace {

bool operator==(const SDL_Rect& a, const SDL_Rect& b) {
  return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
}

struct JoinCase {
  const char* name;
  std::vector<SDL_Rect> rows;
  std::vector<SDL_Rect> expected;
};

class RowJoining : public testing::TestWithParam<JoinCase> {};

TEST_P(RowJoining, JoinsOnlyWhatItContinues) {
  std::vector<SDL_Rect> rects;
  for (const SDL_Rect& r : GetParam().rows) AddJoined(rects, r);
  ASSERT_EQ(rects.size(), GetParam().expected.size());
  for (size_t i = 0; i < rects.size(); ++i) EXPECT_TRUE(rects[i] == GetParam().expected[i]) << i;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RowJoining,
    testing::Values(
        JoinCase{"beside", {{0, 0, 2, 1}, {2, 0, 3, 1}}, {{0, 0, 5, 1}}},
        JoinCase{"gap_on_the_row", {{0, 0, 2, 1}, {3, 0, 3, 1}}, {{0, 0, 2, 1}, {3, 0, 3, 1}}},
        JoinCase{"same_columns_below", {{4, 0, 2, 1}, {4, 1, 2, 1}, {4, 2, 2, 1}}, {{4, 0, 2, 3}}},
        JoinCase{"other_columns_below", {{4, 0, 2, 1}, {4, 1, 3, 1}}, {{4, 0, 2, 1}, {4, 1, 3, 1}}},
        JoinCase{"skipped_row", {{4, 0, 2, 1}, {4, 2, 2, 1}}, {{4, 0, 2, 1}, {4, 2, 2, 1}}},
        // Two sides of a ring: each side grows down on its own.
        JoinCase{"two_runs_per_row", {{0, 0, 2, 1}, {8, 0, 2, 1}, {0, 1, 2, 1}, {8, 1, 2, 1}},
                 {{0, 0, 2, 2}, {8, 0, 2, 2}}},
        // A stacked block must not widen when a row continues only its bottom line.
        JoinCase{"beside_a_tall_one", {{0, 0, 2, 1}, {0, 1, 2, 1}, {2, 1, 2, 1}},
                 {{0, 0, 2, 2}, {2, 1, 2, 1}}}),
    rd::test_support::CaseName());

struct CutCase {
  const char* name;
  std::vector<CoverageRun> runs;
  std::vector<Span> spans;
  std::vector<CoverageRun> expected;
};

class CuttingOut : public testing::TestWithParam<CutCase> {};

TEST_P(CuttingOut, LeavesExactlyThePixelsOutsideTheSpans) {
  std::vector<CoverageRun> runs = GetParam().runs;
  CutOut(&runs, GetParam().spans);
  const auto& want = GetParam().expected;
  ASSERT_EQ(runs.size(), want.size());
  for (size_t i = 0; i < runs.size(); ++i) {
    EXPECT_EQ(runs[i].y, want[i].y) << i;
    EXPECT_EQ(runs[i].x0, want[i].x0) << i;
    EXPECT_EQ(runs[i].x1, want[i].x1) << i;
    EXPECT_EQ(runs[i].coverage, want[i].coverage) << i;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CuttingOut,
    testing::Values(
        CutCase{"middle", {{0, 0, 10, 1}}, {{0, 3, 7}}, {{0, 0, 3, 1}, {0, 7, 10, 1}}},
        CutCase{"other_row_untouched", {{0, 0, 10, 1}, {1, 0, 10, 1}}, {{1, 0, 10}}, {{0, 0, 10, 1}}},
        CutCase{"overhanging_both_ends", {{2, 4, 6, 0.5f}}, {{2, 0, 20}}, {}},
        CutCase{"two_spans_one_run", {{0, 0, 10, 1}}, {{0, 1, 2}, {0, 5, 6}}, {{0, 0, 1, 1}, {0, 2, 5, 1}, {0, 6, 10, 1}}},
        // Edge runs may come after the full run to their right on the same row.
        CutCase{"runs_out_of_order_in_a_row", {{0, 5, 9, 1}, {0, 2, 3, 0.5f}}, {{0, 6, 8}},
                {{0, 5, 6, 1}, {0, 8, 9, 1}, {0, 2, 3, 0.5f}}},
        CutCase{"no_spans", {{3, 1, 2, 0.25f}}, {}, {{3, 1, 2, 0.25f}}}),
    rd::test_support::CaseName());

TEST(ColorGroups, SameColourAndBlendShareAGroupAndBeginForgets) {
  ColorGroups g;
  g.Begin();
  SDL_Color red{255, 0, 0, 255}, blue{0, 0, 255, 255};
  g.Add(red, false, {0, 0, 1, 1});
  g.Add(blue, false, {1, 0, 1, 1});
  g.Add(red, false, {0, 1, 1, 1});
  g.Add(red, true, {5, 5, 1, 1});
  ASSERT_EQ(g.groups().size(), 3u);
  EXPECT_EQ(g.groups()[0].rects.size(), 1u);  // the two reds stacked
  EXPECT_EQ(g.groups()[0].rects[0].h, 2);
  g.Begin();
  EXPECT_TRUE(g.groups().empty());
  g.Add(blue, false, {0, 0, 1, 1});
  ASSERT_EQ(g.groups().size(), 1u);
  EXPECT_EQ(g.groups()[0].rects.size(), 1u);  // nothing left over from before
}

class GradientFill : public testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    window = Window::Create({200, 100, true}, &error);
    ASSERT_NE(window, nullptr) << error;
    painter = std::make_unique<Painter>(window->renderer(), nullptr);
    painter->Clear(Color::Rgb(0x000000));
  }
  uint32_t PixelAt(int x, int y) {
    painter->Flush();
    return test_support::RendererPixel(window->renderer(), x, y);
  }
  std::unique_ptr<Window> window;
  std::unique_ptr<Painter> painter;
};

TEST_F(GradientFill, RowsAndColumnsFollowTheAxis) {
  // Down the left half, across the right half: rows of one colour, then pieces along a row.
  painter->FillRect({0, 0, 100, 100}, Fill::Linear({0, 0}, Color::Rgb(0xff0000), {0, 100}, Color::Rgb(0x0000ff)));
  painter->FillRect({100, 0, 100, 100}, Fill::Linear({100, 0}, Color::Rgb(0x00ff00), {200, 0}, Color::Rgb(0x000000)));
  auto red = [](uint32_t c) { return int(c >> 16); };
  auto green = [](uint32_t c) { return int(c >> 8 & 0xff); };
  EXPECT_GT(red(PixelAt(50, 1)), 245);
  EXPECT_LT(red(PixelAt(50, 98)), 10);
  EXPECT_EQ(PixelAt(10, 50), PixelAt(90, 50));  // a row is one colour
  EXPECT_GT(red(PixelAt(50, 30)), red(PixelAt(50, 70)));
  EXPECT_GT(green(PixelAt(105, 50)), green(PixelAt(195, 50)) + 150);
  EXPECT_EQ(PixelAt(150, 10), PixelAt(150, 90));  // a column is one colour
}

TEST_F(GradientFill, SoftEdgeBlendsOverWhatIsBelow) {
  painter->FillRect({0, 0, 200, 100}, Fill::Solid(Color::Rgb(0xffffff)));
  // Its left edge halfway across pixel 20: that pixel is half white under the black.
  painter->FillRect({20.5f, 10, 40, 80}, Fill::Linear({0, 10}, Color::Rgb(0x000000), {0, 90}, Color::Rgb(0x000000)));
  uint32_t edge = PixelAt(20, 50);
  EXPECT_GT(int(edge & 0xff), 80);
  EXPECT_LT(int(edge & 0xff), 180);
  EXPECT_EQ(PixelAt(30, 50), 0x000000u);
  EXPECT_EQ(PixelAt(19, 50), 0xffffffu);
}

TEST_F(GradientFill, LargeOutlinedShapeKeepsItsRingAndMiddle) {
  Outline ink{6, Color::Rgb(0xff0000)};
  painter->FillRoundedRect({20, 20, 160, 60}, 10, Fill::Solid(Color::Rgb(0x00ff00)), ink);
  painter->FillCircle({100, 50}, 8, Fill::Solid(Color::Rgb(0x0000ff)), {2, Color::Rgb(0xffffff)});
  EXPECT_EQ(PixelAt(60, 50), 0x00ff00u);   // the middle, left out by the outline colour
  EXPECT_EQ(PixelAt(19, 50), 0xff0000u);   // the ring on both sides of the edge
  EXPECT_EQ(PixelAt(21, 50), 0xff0000u);
  EXPECT_EQ(PixelAt(178, 50), 0xff0000u);
  EXPECT_EQ(PixelAt(100, 17), 0xff0000u);
  EXPECT_EQ(PixelAt(100, 50), 0x0000ffu);  // a small outlined shape on top
  EXPECT_EQ(PixelAt(100, 42), 0xffffffu);
  EXPECT_EQ(PixelAt(10, 50), 0x000000u);
}

}  // namespace
}  // namespace rd
