// Fills written straight into the off-screen surface must leave exactly the pixels SDL's own
// rectangle fills leave, whatever the colour, alpha and what lies beneath.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

#include "engine/render/painter.h"
#include "engine/render/pixel_run.h"
#include "engine/render/window.h"
#include "tests/support/pixels.h"

namespace rd {
namespace {

std::unique_ptr<Window> Offscreen(int w, int h) {
  std::string error;
  auto window = Window::Create({w, h, true}, &error);
  EXPECT_NE(window, nullptr) << error;
  return window;
}

// Every byte value appears in every channel somewhere, alpha included.
void Noise(SDL_Surface* s) {
  uint32_t x = 12345;
  for (int y = 0; y < s->h; ++y)
    for (int i = 0; i < s->w; ++i) {
      x = x * 1664525u + 1013904223u;
      reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(s->pixels) + y * s->pitch)[i] = x;
    }
}

TEST(DirectFill, RunsBlendLikeSdlRectangles) {
  auto viaSdl = Offscreen(256, 64), direct = Offscreen(256, 64);
  Noise(viaSdl->surface());
  Noise(direct->surface());
  // Opaque, see-through and invisible colours, blended and overwritten.
  const PixelRun runs[] = {{0, 0, 256, {255, 0, 0, 255}, true},     {1, 0, 256, {10, 200, 30, 128}, true},
                           {2, 0, 256, {255, 255, 255, 1}, true},   {3, 0, 256, {0, 0, 0, 254}, true},
                           {4, 0, 256, {90, 91, 92, 0}, true},      {5, 0, 256, {40, 50, 60, 77}, false},
                           {6, 3, 200, {200, 100, 50, 31}, true},   {7, 100, 101, {1, 2, 3, 223}, true}};
  SDL_Renderer* r = viaSdl->renderer();
  for (int pass = 0; pass < 8; ++pass)  // again over what the first pass left
    for (const PixelRun& run : runs) {
      PixelRun moved = run;
      moved.y += pass * 8;
      SDL_SetRenderDrawBlendMode(r, run.blend ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
      SDL_SetRenderDrawColor(r, run.color.r, run.color.g, run.color.b, run.color.a);
      SDL_Rect rect{moved.x0, moved.y, moved.x1 - moved.x0, 1};
      SDL_RenderFillRect(r, &rect);
      WriteRun(direct->surface(), moved);
    }
  SDL_RenderFlush(r);
  EXPECT_TRUE(test_support::SamePixels(viaSdl->surface(), direct->surface()));
}

TEST(DirectFill, PainterDrawsTheSameEitherWay) {
  auto viaSdl = Offscreen(240, 160), direct = Offscreen(240, 160);
  Painter a(viaSdl->renderer(), nullptr), b(direct->renderer(), nullptr);
  b.SetTargetSurface(direct->surface());
  for (Painter* p : {&a, &b}) {
    p->Clear(Color::Rgb(0x405060));
    p->FillCircle({60, 60}, 40.3f, Fill::Solid(Color::Rgb(0xffcc00)), {5, Color::Rgb(0x101010)});
    p->FillRoundedRect({90.5f, 30.25f, 120, 80}, 14,
                       Fill::Linear({90, 30}, Color::Rgb(0xff0000), {210, 110}, Color::Rgb(0x0000ff)));
    p->PushTint(Color{1, 1, 1, 0.5f});
    p->FillCapsule({20, 140}, {220, 120}, 12, Fill::Solid(Color::Rgb(0x00ff80)), {3, Color::Rgb(0xffffff)});
    p->PopTint();
    // A stroke between fills: SDL's queued triangles must land before the pixels written after.
    Vec2 line[] = {{10, 10}, {230, 150}};
    p->StrokePolyline(line, 6, Color::Rgb(0x000000));
    p->FillCircle({120, 80}, 10, Fill::Solid(Color::Rgb(0xffffff)));
    p->Flush();
    SDL_RenderFlush(p->renderer());
  }
  EXPECT_TRUE(test_support::SamePixels(viaSdl->surface(), direct->surface()));
}

}  // namespace
}  // namespace rd
