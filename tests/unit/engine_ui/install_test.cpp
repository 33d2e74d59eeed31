// The whole presentation, headless: drawing off screen, toasts from the services, a frame drawn.
#include <gtest/gtest.h>

#include "engine/app/platform.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/render/renderer.h"
#include "engine/services/services.h"
#include "engine/ui/toast.h"
#include "engine/ui/ui_system.h"

namespace rd {
namespace {

TEST(InstallPresentation, HeadlessRunDrawsTheInterfaceAndShowsServiceToasts) {
  World world;
  PlatformOptions options;
  options.headless = true;
  options.windowWidth = 640;
  options.windowHeight = 360;
  ASSERT_TRUE(InstallPresentation(world, options));
  ASSERT_NE(Input::Of(world), nullptr);
  ASSERT_NE(UiSystem::Of(world), nullptr);
  EXPECT_EQ(Input::Of(world)->windowSize(), (Vec2{640, 360}));

  Services::Of(world).system().ShowToast("Saved");
  world.Frame(0.02f);
  EXPECT_EQ(Toast::Of(world).text(), "Saved");

  // The toast is drawn at the bottom centre, above a phone's bottom row of buttons: some pixel
  // there is no longer the clear colour.
  Renderer* renderer = world.GetSystem<Renderer>();
  ASSERT_NE(renderer, nullptr);
  renderer->painter().Clear(Color{0, 0, 0, 1});
  UiSystem::Of(world)->Render();
  renderer->painter().Flush();
  SDL_Rect strip{170, 255, 300, 1};
  std::vector<Uint32> pixels(300);
  ASSERT_EQ(SDL_RenderReadPixels(renderer->window().renderer(), &strip, SDL_PIXELFORMAT_ARGB8888, pixels.data(), 300 * 4), 0);
  int lit = 0;
  for (Uint32 p : pixels) lit += (p & 0xffffff) != 0;
  EXPECT_GT(lit, 100);
}

}  // namespace
}  // namespace rd
