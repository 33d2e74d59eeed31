/*
 * Checks how a camera view maps world units to screen pixels. The view keeps a 16:9 picture inside
 * an output of another shape by centring it between bars, and the expected viewports are given per
 * case. Conversions are tested in both directions, and an output without size must give an empty
 * viewport.
 */
#include <gtest/gtest.h>

#include "engine/render/camera_view.h"
#include "tests/support/case_names.h"

namespace rd {
namespace {

struct LetterboxCase {
  const char* name;
  Vec2 output;
  Rect viewport;
};

class CameraLetterbox : public testing::TestWithParam<LetterboxCase> {};

TEST_P(CameraLetterbox, ViewportKeepsAspectAndRoundTrips) {
  const LetterboxCase& c = GetParam();
  CameraView view{{3, -2}, 5, c.output};
  Rect v = view.viewport();
  EXPECT_NEAR(v.x, c.viewport.x, 1e-3f);
  EXPECT_NEAR(v.y, c.viewport.y, 1e-3f);
  EXPECT_NEAR(v.w, c.viewport.w, 1e-3f);
  EXPECT_NEAR(v.h, c.viewport.h, 1e-3f);

  // The view's centre and its top-left world corner land on the viewport's.
  Vec2 centre = view.WorldToScreen({3, -2});
  EXPECT_NEAR(centre.x, v.center().x, 1e-3f);
  EXPECT_NEAR(centre.y, v.center().y, 1e-3f);
  // World y grows upwards, so the top edge is y + h, while on screen the top is the smallest y.
  Rect world = view.WorldBounds();
  Vec2 topLeft = view.WorldToScreen({world.x, world.y + world.h});
  EXPECT_NEAR(topLeft.x, v.x, 1e-2f);
  EXPECT_NEAR(topLeft.y, v.y, 1e-2f);

  // The last two points lie outside the visible area, so the conversion may not clamp.
  for (Vec2 p : {Vec2{0, 0}, Vec2{-7.5f, 4.25f}, Vec2{12, -9}}) {
    Vec2 back = view.ScreenToWorld(view.WorldToScreen(p));
    EXPECT_NEAR(back.x, p.x, 1e-4f);
    EXPECT_NEAR(back.y, p.y, 1e-4f);
  }
}

// In the portrait case the width of 720 allows a height of 720 * 9 / 16 = 405, which leaves (1600
// - 405) / 2 = 597.5 above and below.
INSTANTIATE_TEST_SUITE_P(
    Outputs, CameraLetterbox,
    testing::Values(LetterboxCase{"exact", {1280, 720}, {0, 0, 1280, 720}},
                    LetterboxCase{"wide_bars_at_sides", {2000, 720}, {360, 0, 1280, 720}},
                    LetterboxCase{"tall_bars_above_below", {1280, 1280}, {0, 280, 1280, 720}},
                    LetterboxCase{"phone_portrait", {720, 1600}, {0, 597.5f, 720, 405}}),
    rd::test_support::CaseName());

TEST(CameraView, WorldUpIsScreenUp) {
  CameraView view{{0, 0}, 5, {1280, 720}};
  EXPECT_LT(view.WorldToScreen({0, 1}).y, view.WorldToScreen({0, 0}).y);
  // The size 5 is half the visible height: 720 pixels over 10 units make 72.
  EXPECT_FLOAT_EQ(view.pixelsPerUnit(), 72.f);
  EXPECT_FLOAT_EQ(view.WorldToScreen({0, 5}).y, 0.f);
}

TEST(CameraView, EmptyOutputHasEmptyViewport) {
  CameraView view{{0, 0}, 5, {0, 0}};
  EXPECT_TRUE(view.viewport().empty());
}

}  // namespace
}  // namespace rd
