// Drawing into the off-screen target and reading the pixels back.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include <SDL_image.h>

#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/painter.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_atlas.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_engine.h"
#include "engine/render/window.h"
#include "tests/support/case_names.h"
#include "tests/support/pixels.h"

namespace rd {
namespace {

// Gives each test a black 200 by 100 off-screen target with a painter on it. Tests draw with the
// painter, then read single pixels to see where the paint landed.
class DrawingTest : public testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    window = Window::Create({200, 100, true}, &error);
    ASSERT_NE(window, nullptr) << error;
    text = TextEngine::Create(window->renderer(), &error);
    ASSERT_NE(text, nullptr) << error;
    painter = std::make_unique<Painter>(window->renderer(), text.get());
    painter->Clear(Color::Rgb(0x000000));
  }
  // The colour at a pixel, as 0xRRGGBB.
  uint32_t PixelAt(int x, int y) {
    // The painter may still hold queued drawing, so it is flushed before the pixel is read;
    // without that a test could see the state before its own calls.
    painter->Flush();
    return test_support::RendererPixel(window->renderer(), x, y);
  }
  // Destroyed in reverse order, so the painter and the text engine go before the window whose
  // renderer they use.
  std::unique_ptr<Window> window;
  std::unique_ptr<TextEngine> text;
  std::unique_ptr<Painter> painter;
};

TEST_F(DrawingTest, ClipKeepsDrawingInsideAndNests) {
  painter->PushClip({0, 0, 100, 100});
  painter->PushClip({50, 0, 100, 50});  // intersects to x 50..100, y 0..50
  painter->FillRect({0, 0, 200, 100}, Fill::Solid(Color::Rgb(0xff0000)));
  painter->PopClip();
  // Drawn after the inner clip is gone, and wide enough to show that the outer one still cuts it
  // at x 100.
  painter->FillRect({0, 60, 200, 40}, Fill::Solid(Color::Rgb(0x00ff00)));
  painter->PopClip();
  EXPECT_EQ(PixelAt(75, 25), 0xff0000u);
  EXPECT_EQ(PixelAt(25, 25), 0x000000u);
  EXPECT_EQ(PixelAt(150, 25), 0x000000u);
  EXPECT_EQ(PixelAt(50, 80), 0x00ff00u);   // the outer clip again
  EXPECT_EQ(PixelAt(150, 80), 0x000000u);
}

// The amount is a share of the full circle. The start is in degrees from the top, with 90 at the
// right, and the four flags say which quarters of the square end up lit.
struct RadialCase {
  const char* name;
  float amount, start;
  bool clockwise;
  bool topRight, bottomRight, bottomLeft, topLeft;
};

class RadialFill : public DrawingTest, public testing::WithParamInterface<RadialCase> {};

TEST_P(RadialFill, CoversTheSweptQuarters) {
  const RadialCase& c = GetParam();
  // Hard edges, since lit accepts pure white and nothing in between.
  painter->SetAntialias(false);
  painter->FillRadial({0, 0, 100, 100}, c.amount, c.start, c.clockwise, Fill::Solid(Color::Rgb(0xffffff)));
  auto lit = [&](int x, int y) { return PixelAt(x, y) == 0xffffffu; };
  EXPECT_EQ(lit(75, 25), c.topRight);
  EXPECT_EQ(lit(75, 75), c.bottomRight);
  EXPECT_EQ(lit(25, 75), c.bottomLeft);
  EXPECT_EQ(lit(25, 25), c.topLeft);
}

// A quarter from the top covers the top right when clockwise and the top left when not. Started at
// 90 it covers the bottom right, and three quarters clockwise leave just the top left dark.
INSTANTIATE_TEST_SUITE_P(
    Cases, RadialFill,
    testing::Values(RadialCase{"quarter_clockwise", 0.25f, 0, true, true, false, false, false},
                    RadialCase{"quarter_anticlockwise", 0.25f, 0, false, false, false, false, true},
                    RadialCase{"three_quarters", 0.75f, 0, true, true, true, true, false},
                    RadialCase{"from_the_right", 0.25f, 90, true, false, true, false, false},
                    RadialCase{"none", 0, 0, true, false, false, false, false},
                    RadialCase{"full", 1, 0, true, true, true, true, true}),
    rd::test_support::CaseName());

TEST_F(DrawingTest, ThickLineHasRoundCapsAndTint) {
  Vec2 line[] = {{50, 50}, {150, 50}};
  // The tint multiplies the colour, so a white line comes out red.
  painter->PushTint(Color{1, 0, 0, 1});
  painter->StrokePolyline(line, 20, Color::Rgb(0xffffff));
  painter->PopTint();
  EXPECT_EQ(PixelAt(100, 45), 0xff0000u);
  EXPECT_EQ(PixelAt(44, 50), 0xff0000u);   // the cap reaches past the end point
  // The point is 9 left and 9 up from the end, about 12.7 away and so outside the radius of 10. A
  // square cap would have covered it.
  EXPECT_EQ(PixelAt(41, 41), 0x000000u);   // but it is round, not square
}

// Far wider than the screen at times (a backdrop strip): filled as pixel runs, not triangles.
TEST_F(DrawingTest, WideLineKeepsRoundCapsAndItsGradient) {
  Vec2 line[] = {{50, 50}, {150, 50}};
  // Clears the counters, Clear in SetUp included, so that drawCalls at the end speaks for this
  // line alone.
  painter->ResetStats();
  painter->StrokePolyline(line, 90, Color::Rgb(0xff0000), Color::Rgb(0x0000ff));
  // The radius is 45, so this point, 40 beyond the end, is inside the cap. The gradient does not
  // run on past the end points, so the colour here is pure red.
  EXPECT_EQ(PixelAt(10, 50), 0xff0000u);  // the caps take the end colours
  EXPECT_EQ(PixelAt(190, 50), 0x0000ffu);
  uint32_t middle = PixelAt(100, 50);
  // Halfway along, red and blue are each about half; the tolerance leaves room for rounding.
  EXPECT_NEAR(int(middle >> 16), 128, 10);
  EXPECT_NEAR(int(middle & 0xff), 127, 10);
  // 40 across and 40 up from the end is about 56.6, more than 45, while the point straight above
  // the end at 40 is covered.
  EXPECT_EQ(PixelAt(10, 10), 0x000000u);  // beyond the round cap's corner
  EXPECT_NE(PixelAt(50, 10), 0x000000u);
  EXPECT_EQ(painter->drawCalls(), 0);
}

TEST_F(DrawingTest, ConcavePolygonLeavesItsNotchEmpty) {
  painter->SetAntialias(false);
  // A U with its opening at the top: the notch runs from x 40 to 160 above y 80. Treating the
  // outline as convex would fill it.
  Vec2 u[] = {{10, 10}, {40, 10}, {40, 80}, {160, 80}, {160, 10}, {190, 10}, {190, 95}, {10, 95}};
  painter->FillPolygon(u, Fill::Solid(Color::Rgb(0x00ff00)));
  EXPECT_EQ(PixelAt(100, 40), 0x000000u);
  EXPECT_EQ(PixelAt(100, 90), 0x00ff00u);
  EXPECT_EQ(PixelAt(25, 40), 0x00ff00u);
}

TEST_F(DrawingTest, TextMeasuresAndDrawsPixels) {
  TextStyle style{24, Color::Rgb(0xffffff), HAlign::kLeft, VAlign::kTop};
  Vec2 one = painter->MeasureText("Fight", style);
  Vec2 two = painter->MeasureText("Fight\nFight", style);
  EXPECT_GT(one.x, 30);
  // A line break must add one full line height, so two lines measure twice as high as one.
  EXPECT_NEAR(two.y, 2 * one.y, 1);
  // Under a scale the text is measured in the scaled units, not in screen pixels.
  painter->PushTransform(Affine::Scale({2, 2}));
  Vec2 scaled = painter->MeasureText("Fight", style);
  painter->PopTransform();
  // The measure is in local units, so doubling the scale must not double the width. The tolerance
  // of 2 allows for glyph widths that do not scale evenly between font sizes.
  EXPECT_NEAR(scaled.x, one.x, 2);
  painter->DrawText("Fight", {0, 0, 200, 100}, style);
  painter->Flush();
  // Counts pixels that are not black instead of pure white, since the soft edges of glyphs are
  // grey.
  int lit = 0;
  for (int x = 0; x < 100; ++x)
    for (int y = 0; y < 40; ++y) lit += PixelAt(x, y) != 0 ? 1 : 0;
  EXPECT_GT(lit, 50);
}

TEST(TextEngine, MissingFontsAreAClearError) {
  std::string error;
  auto window = Window::Create({32, 32, true}, &error);
  ASSERT_NE(window, nullptr);
  // Searches just a directory that does not exist, so the result does not depend on the fonts
  // installed on the machine.
  auto text = TextEngine::Create(window->renderer(), &error, {"/nonexistent/fonts"});
  EXPECT_EQ(text, nullptr);
  // The message must name both the font file that was looked for and the package that provides it,
  // so the reader knows what to install.
  EXPECT_NE(error.find("NotoSans-Regular.ttf"), std::string::npos) << error;
  EXPECT_NE(error.find("fonts-noto-core"), std::string::npos) << error;
}

TEST(Window, RejectsEmptySize) {
  std::string error;
  EXPECT_EQ(Window::Create({0, 100, true}, &error), nullptr);
  EXPECT_FALSE(error.empty());
}

// A whole frame through the renderer system, off screen, saved as a PNG and read back.
TEST(Renderer, HeadlessScreenshotOfASceneIsNotOneColour) {
  std::string error;
  auto window = Window::Create({320, 180, true}, &error);
  ASSERT_NE(window, nullptr) << error;
  auto text = TextEngine::Create(window->renderer(), &error);
  ASSERT_NE(text, nullptr) << error;
  auto dir = std::filesystem::temp_directory_path() / "render_shot_test";
  // Removes what an earlier run left, so an old frame.png cannot make the test pass.
  std::filesystem::remove_all(dir);
  World world;
  // The renderer takes over the window and the text engine; both local pointers are empty from
  // here on.
  auto* renderer = world.AddSystem<Renderer>(world, std::move(window), std::move(text), dir.string());
  GameObject* cam = world.CreateObject("Main Camera");
  cam->AddComponent<Camera>()->size = 2;
  SpriteAtlas atlas;
  Sprite ball{"ball", {1, 1}, {0.5f, 0.5f}, {}};
  SpriteShape circle;
  circle.kind = ShapeKind::kCircle;
  circle.points = {{0, 0}};
  circle.radius = 0.5f;
  circle.fill = Fill::Solid(Color::Rgb(0xffffff));
  circle.outline = {0.1f, Color::Rgb(0x000000)};
  ball.shapes = {circle};
  atlas.Add(ball);
  auto* sprite = world.CreateObject("Ball")->AddComponent<SpriteRenderer>();
  sprite->sprite = "ball";
  // The fill is white, so the sprite colour comes through unchanged in the middle, while the black
  // outline stays black.
  sprite->color = Color::Rgb(0xff4040);
  sprite->SetAtlas(&atlas);
  renderer->AddOverlay([](Painter& p) { p.FillRect({0, 0, 20, 20}, Fill::Solid(Color::Rgb(0x00ff00))); });
  // Starts as a non-empty text so that a callback that never runs fails the check below; success
  // is reported as an empty string.
  std::string shotError = "not written";
  renderer->RequestScreenshot("frame", [&](const std::string& e) { shotError = e; });
  // The request is served while this frame is drawn, so the callback must have run by the time
  // Frame returns.
  world.Frame(0.02f);
  EXPECT_EQ(shotError, "");

  SDL_Surface* png = IMG_Load((dir / "frame.png").c_str());
  ASSERT_NE(png, nullptr) << IMG_GetError();
  // Converted to a known 32-bit layout, because the format in which the PNG loads is up to the
  // library.
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(png, SDL_PIXELFORMAT_ARGB8888, 0);
  std::set<uint32_t> colours;
  auto at = [&](int x, int y) { return test_support::SurfacePixel(rgba, x, y); };
  // Every third pixel in both directions is enough: background, ball, outline, overlay and soft
  // edges should give more than three colours.
  for (int y = 0; y < rgba->h; y += 3)
    for (int x = 0; x < rgba->w; x += 3) colours.insert(at(x, y));
  EXPECT_EQ(rgba->w, 320);
  EXPECT_GT(colours.size(), 3u);
  // Camera and ball both sit at the origin, so the ball lands at the centre of the 320 by 180
  // picture.
  EXPECT_EQ(at(160, 90), 0xff4040u);  // the tinted ball in the middle
  EXPECT_EQ(at(5, 5), 0x00ff00u);     // the overlay drawn above the world
  SDL_FreeSurface(rgba);
  SDL_FreeSurface(png);
}

}  // namespace
}  // namespace rd
