// A sprite image with a radial fill shows only the swept part of its rectangle: its filled
// shapes and its strokes alike.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/world.h"
#include "engine/render/painter.h"
#include "engine/render/sprite_atlas.h"
#include "engine/render/window.h"
#include "engine/ui/image.h"
#include "tests/support/case_names.h"
#include "tests/support/pixels.h"

namespace rd {
namespace {

constexpr uint32_t kBackground = 0x000000;

// A red square over the whole box, with a white line across its upper half (y up).
void AddSquareSprite() {
  Sprite s{"image_radial_square", {2, 2}, {0.5f, 0.5f}, {}};
  SpriteShape body;
  body.kind = ShapeKind::kRect;
  body.points = {{0, 0}};
  body.size = {2, 2};
  body.fill = Fill::Solid(Color::Rgb(0xff0000));
  SpriteShape line;
  line.kind = ShapeKind::kPolyline;
  line.points = {{-1, 0.5f}, {1, 0.5f}};
  line.width = 0.12f;
  line.fill = Fill::Solid(Color::Rgb(0xffffff));
  s.shapes = {body, line};
  SpriteAtlas::Global().Add(s);
}

struct SliceCase {
  const char* name;
  float amount, start;
  bool clockwise;
  bool topRight, bottomRight, bottomLeft, topLeft;
};

class ImageRadial : public testing::TestWithParam<SliceCase> {
 protected:
  void SetUp() override {
    std::string error;
    window = Window::Create({100, 100, true}, &error);
    ASSERT_NE(window, nullptr) << error;
    painter = std::make_unique<Painter>(window->renderer(), nullptr);
    painter->SetTargetSurface(window->surface());
    AddSquareSprite();
    image = world.CreateObject("Dial")->AddComponent<Image>();
    image->sprite = "image_radial_square";
    image->fill = ImageFill::kRadial360;
  }
  uint32_t PixelAt(int x, int y) {
    return test_support::RendererPixel(window->renderer(), x, y);
  }
  void DrawFrame() {
    painter->Clear(Color::Rgb(kBackground));
    image->Draw(*painter, {0, 0, 100, 100});
    painter->Flush();
  }

  World world;
  std::unique_ptr<Window> window;
  std::unique_ptr<Painter> painter;
  Image* image = nullptr;
};

TEST_P(ImageRadial, ShowsTheSweptQuartersOfTheSprite) {
  const SliceCase& c = GetParam();
  image->fillAmount = c.amount;
  image->fillStartDegrees = c.start;
  image->fillClockwise = c.clockwise;
  // The second frame draws from the kept recording: both must show the same slice.
  for (int frame = 0; frame < 2; ++frame) {
    DrawFrame();
    SCOPED_TRACE(frame);
    auto shown = [&](int x, int y, uint32_t colour) { return PixelAt(x, y) == colour; };
    EXPECT_EQ(shown(75, 25, 0xffffff), c.topRight);  // the line's right half
    EXPECT_EQ(shown(75, 75, 0xff0000), c.bottomRight);
    EXPECT_EQ(shown(25, 75, 0xff0000), c.bottomLeft);
    EXPECT_EQ(shown(25, 25, 0xffffff), c.topLeft);   // the line's left half
    // Outside the slice nothing of the sprite shows, line or square.
    if (!c.topRight) {
      EXPECT_EQ(PixelAt(75, 25), kBackground);
    }
    if (!c.topLeft) {
      EXPECT_EQ(PixelAt(25, 25), kBackground);
    }
    if (!c.bottomLeft) {
      EXPECT_EQ(PixelAt(25, 75), kBackground);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ImageRadial,
    testing::Values(SliceCase{"quarter_clockwise", 0.25f, 0, true, true, false, false, false},
                    SliceCase{"quarter_anticlockwise", 0.25f, 0, false, false, false, false, true},
                    SliceCase{"three_quarters", 0.75f, 0, true, true, true, true, false},
                    SliceCase{"from_the_bottom", 0.5f, 180, true, false, false, true, true},
                    SliceCase{"none", 0, 0, true, false, false, false, false},
                    SliceCase{"full", 1, 0, true, true, true, true, true}),
    rd::test_support::CaseName());

}  // namespace
}  // namespace rd
