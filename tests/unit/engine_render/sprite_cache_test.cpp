// A kept sprite drawing must leave the pixels a fresh drawing leaves, and be drawn afresh
// whenever the sprite's look changes.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "engine/render/painter.h"
#include "engine/render/sprite_atlas.h"
#include "engine/render/sprite_cache.h"
#include "engine/render/sprite_drawing.h"
#include "engine/render/window.h"
#include "tests/support/case_names.h"
#include "tests/support/pixels.h"

namespace rd {
namespace {

// A disc with an outline, a gradient box and a stroke: runs and triangles both recorded.
Sprite TestSprite(Color disc = Color::Rgb(0x30a0ff)) {
  Sprite s{"cache_test", {2, 2}, {0.5f, 0.5f}, {}};
  SpriteShape circle;
  circle.kind = ShapeKind::kCircle;
  circle.points = {{0, 0.2f}};
  circle.radius = 0.6f;
  circle.fill = Fill::Solid(disc);
  circle.outline = {0.1f, Color::Rgb(0x101010)};
  SpriteShape box;
  box.kind = ShapeKind::kRect;
  box.points = {{0.3f, -0.5f}};
  box.size = {1.2f, 0.5f};
  box.fill = Fill::Linear({0, -0.75f}, Color::Rgb(0xffe000), {0, -0.25f}, Color::Rgb(0xff2000));
  box.tinted = false;
  SpriteShape line;
  line.kind = ShapeKind::kPolyline;
  line.points = {{-0.9f, -0.9f}, {0.9f, 0.9f}};
  line.width = 0.08f;
  line.fill = Fill::Solid(Color::Rgb(0xffffff));
  s.shapes = {circle, box, line};
  return s;
}

struct Look {
  Vec2 at{100, 80};
  float degrees = 0;
  Vec2 scale{40, -40};
  Color tint;
  Color painterTint;
};

class SpriteCacheTest : public testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    cachedWindow = Window::Create({200, 160, true}, &error);
    freshWindow = Window::Create({200, 160, true}, &error);
    ASSERT_TRUE(cachedWindow && freshWindow) << error;
    cached = std::make_unique<Painter>(cachedWindow->renderer(), nullptr);
    fresh = std::make_unique<Painter>(freshWindow->renderer(), nullptr);
    cached->SetTargetSurface(cachedWindow->surface());
    fresh->SetTargetSurface(freshWindow->surface());
    atlas.Add(TestSprite());
  }

  void Draw(Painter& p, const Look& look, const std::function<void()>& draw) {
    p.Clear(Color::Rgb(0x405060));
    p.PushTint(look.painterTint);
    p.PushTransform(Affine::Trs(look.at, look.degrees * kDegToRad, look.scale));
    draw();
    p.PopTransform();
    p.PopTint();
    p.Flush();
    SDL_RenderFlush(p.renderer());
  }
  // Draws through the cache, and afresh at freshAt (the cached look's place by default).
  bool SameAsFresh(const Look& look, const Vec2* freshAt = nullptr) {
    const Sprite& s = *atlas.Find("cache_test");
    Draw(*cached, look, [&] { cache.Draw(*cached, s, look.tint); });
    Look there = look;
    if (freshAt) there.at = *freshAt;
    Draw(*fresh, there, [&] { DrawSprite(*fresh, s, look.tint); });
    return test_support::SamePixels(cachedWindow->surface(), freshWindow->surface());
  }

  std::unique_ptr<Window> cachedWindow, freshWindow;
  std::unique_ptr<Painter> cached, fresh;
  SpriteAtlas atlas;
  SpriteCache cache;
};

TEST_F(SpriteCacheTest, MovesByWholePixelsAndSnapsFractions) {
  Look look;
  EXPECT_TRUE(SameAsFresh(look));  // first sight: drawn afresh
  EXPECT_TRUE(SameAsFresh(look));  // second: recorded and replayed
  look.at = {107, 71};
  EXPECT_TRUE(SameAsFresh(look));
  // Part way off the screen and back: nothing recorded is lost at the edge.
  look.at = {-10, 150};
  EXPECT_TRUE(SameAsFresh(look));
  look.at = {100, 80};
  EXPECT_TRUE(SameAsFresh(look));
  // A fraction of a pixel lands on the nearest whole one, as recorded.
  look.at = {103.4f, 79.6f};
  Vec2 snapped{103, 80};
  EXPECT_FALSE(SameAsFresh(look));
  EXPECT_TRUE(SameAsFresh(look, &snapped));
}

struct LookChange {
  const char* name;
  std::function<void(Look&, SpriteAtlas&)> change;
};

class SpriteCacheLooks : public SpriteCacheTest, public testing::WithParamInterface<LookChange> {};

TEST_P(SpriteCacheLooks, ChangeDrawsAfresh) {
  Look look;
  ASSERT_TRUE(SameAsFresh(look));
  ASSERT_TRUE(SameAsFresh(look));  // recorded
  GetParam().change(look, atlas);
  EXPECT_TRUE(SameAsFresh(look));  // the changed look, drawn afresh
  EXPECT_TRUE(SameAsFresh(look));  // and recorded anew
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SpriteCacheLooks,
    testing::Values(LookChange{"tint", [](Look& l, SpriteAtlas&) { l.tint = Color::Rgb(0xff8080); }},
                    LookChange{"fade", [](Look& l, SpriteAtlas&) { l.tint = Color{1, 1, 1, 0.5f}; }},
                    LookChange{"scale", [](Look& l, SpriteAtlas&) { l.scale = {44, -44}; }},
                    LookChange{"mirror", [](Look& l, SpriteAtlas&) { l.scale.x = -l.scale.x; }},
                    LookChange{"rotation", [](Look& l, SpriteAtlas&) { l.degrees = 30; }},
                    LookChange{"group_fade", [](Look& l, SpriteAtlas&) { l.painterTint = Color{1, 1, 1, 0.4f}; }},
                    LookChange{"sprite_data", [](Look&, SpriteAtlas& a) { a.Add(TestSprite(Color::Rgb(0x20c040))); }}),
    rd::test_support::CaseName());

}  // namespace
}  // namespace rd
