// A kept still drawing leaves the pixels a fresh drawing leaves, and is worked out again as soon
// as anything it depends on changes.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "engine/render/painter.h"
#include "engine/render/still_drawing_cache.h"
#include "engine/render/window.h"

namespace rd {
namespace {

struct StillLook {
  Vec2 at{60, 50};
  float scale = 30;
  Color tint;
  uint64_t key = 1;
};

// Runs of opaque and see-through fills, an outline and strokes of one colour and of two (the
// last as triangles): all a terrain piece or a panel draws.
void StillScenery(Painter& p) {
  p.FillRoundedRect({-1, -0.6f, 2, 1.2f}, 0.3f, Fill::Solid(Color::Rgb(0x60a040)), {0.1f, Color::Rgb(0x102010)});
  p.FillCircle({0.8f, 0.4f}, 0.5f, Fill::Solid(Color{1, 1, 1, 0.5f}));
  Vec2 seam[] = {{-0.9f, 0}, {0, 0.2f}, {0.9f, 0}};
  p.StrokePolyline(seam, 0.08f, Color::Rgb(0x204020));
  p.StrokePolyline(seam, 0.05f, Color::Rgb(0xffffff), Color::Rgb(0xff0000));
}

class StillDrawingCacheTest : public testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    cachedWindow = Window::Create({160, 120, true}, &error);
    freshWindow = Window::Create({160, 120, true}, &error);
    ASSERT_TRUE(cachedWindow && freshWindow) << error;
    cached = std::make_unique<Painter>(cachedWindow->renderer(), nullptr);
    fresh = std::make_unique<Painter>(freshWindow->renderer(), nullptr);
    cached->SetTargetSurface(cachedWindow->surface());
    fresh->SetTargetSurface(freshWindow->surface());
  }

  void Frame(Painter& p, const StillLook& look, bool throughCache) {
    p.Clear(Color::Rgb(0x405060));
    p.PushTint(look.tint);
    p.PushTransform(Affine::Trs(look.at, 0.2f, {look.scale, -look.scale}));
    if (throughCache)
      cache.Draw(p, look.key, [&] {
        ++draws;
        StillScenery(p);
      });
    else
      StillScenery(p);
    p.PopTransform();
    p.PopTint();
    p.Flush();
    SDL_RenderFlush(p.renderer());
  }
  // Whether the frame through the cache worked the drawing out, and left a fresh frame's pixels.
  bool Drawn(const StillLook& look) {
    int before = draws;
    Frame(*cached, look, true);
    Frame(*fresh, look, false);
    const SDL_Surface *a = cachedWindow->surface(), *b = freshWindow->surface();
    for (int y = 0; y < a->h; ++y)
      EXPECT_EQ(std::memcmp(static_cast<uint8_t*>(a->pixels) + y * a->pitch,
                            static_cast<uint8_t*>(b->pixels) + y * b->pitch, size_t(a->w) * 4), 0)
          << "row " << y;
    return draws > before;
  }

  std::unique_ptr<Window> cachedWindow, freshWindow;
  std::unique_ptr<Painter> cached, fresh;
  StillDrawingCache cache;
  int draws = 0;
};

TEST_F(StillDrawingCacheTest, ReplaysWhileNothingChangesAndDrawsAfreshOnAnyChange) {
  StillLook look;
  EXPECT_TRUE(Drawn(look));   // first sight
  EXPECT_TRUE(Drawn(look));   // second: recorded as it is drawn
  EXPECT_FALSE(Drawn(look));  // from then on replayed
  EXPECT_FALSE(Drawn(look));
  struct Change {
    const char* what;
    void (*apply)(StillLook&);
  } changes[] = {
      {"moved by a fraction of a pixel", [](StillLook& l) { l.at.x += 0.25f; }},
      {"moved by a whole pixel", [](StillLook& l) { l.at.y += 1; }},
      {"zoomed", [](StillLook& l) { l.scale *= 1.01f; }},
      {"faded", [](StillLook& l) { l.tint.a = 0.5f; }},
      {"another key", [](StillLook& l) { l.key = 2; }},
  };
  for (const Change& c : changes) {
    StillLook changed = look;
    c.apply(changed);
    EXPECT_TRUE(Drawn(changed)) << c.what;
    EXPECT_TRUE(Drawn(changed)) << c.what << ", kept";
    EXPECT_FALSE(Drawn(changed)) << c.what << ", replayed";
    EXPECT_TRUE(Drawn(look)) << "back from " << c.what;
    EXPECT_TRUE(Drawn(look));
  }
}

}  // namespace
}  // namespace rd
