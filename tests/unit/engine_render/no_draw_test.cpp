// Headless runs without drawing: frames go undrawn while the world moves on, except a frame a
// screenshot is asked for, which is drawn whole. Particles only move on drawn frames, catching
// up then on a moment of the time they missed.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <SDL_image.h>
#include <unistd.h>

#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/particle_emitter.h"
#include "engine/render/renderer.h"
#include "engine/render/window.h"
#include "tests/support/pixels.h"

namespace rd {
namespace {

class NoDraw : public testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    auto window = Window::Create({160, 90, true}, &error);
    ASSERT_NE(window, nullptr) << error;
    std::filesystem::remove_all(dir);
    renderer = world.AddSystem<Renderer>(world, std::move(window), nullptr, dir.string());
    renderer->SetDrawEveryFrame(false);
    world.CreateObject("Main Camera")->AddComponent<Camera>()->background = Color::Rgb(0x0000ff);
    renderer->AddOverlay([this](Painter& p) {
      ++overlayDraws;
      p.FillRect({0, 0, 40, 40}, Fill::Solid(Color::Rgb(0x00ff00)));
    });
    emitter = world.CreateObject("Sparks")->AddComponent<ParticleEmitter>();
    emitter->rate = 100;
    emitter->burst = 0;
    emitter->lifetimeMin = emitter->lifetimeMax = 10;
    emitter->Play();
  }
  void TearDown() override { std::filesystem::remove_all(dir); }
  uint32_t ScreenPixel(int x, int y) {
    return test_support::SurfacePixel(renderer->window().surface(), x, y);
  }

  // One folder per test process: ctest runs the cases side by side, and each clears its folder.
  std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("render_no_draw_test_" + std::to_string(getpid()));
  World world;
  Renderer* renderer = nullptr;
  ParticleEmitter* emitter = nullptr;
  int overlayDraws = 0;
};

TEST_F(NoDraw, FramesGoUndrawnButTheWorldMovesOn) {
  for (int i = 0; i < 10; ++i) world.Frame(0.02f);
  EXPECT_EQ(overlayDraws, 0);
  EXPECT_TRUE(renderer->painter().frameSkipped());
  EXPECT_EQ(ScreenPixel(100, 60), 0x000000u);  // never cleared to the camera's blue
  EXPECT_EQ(emitter->particleCount(), 0);      // nobody saw the sparks: none were worked out
}

TEST_F(NoDraw, ADrawnFrameCatchesParticlesUpOnAMomentOfTheTimeTheyMissed) {
  struct Case {
    int undrawnFrames;
    int particles;  // at 100 a second, each lasting longer than the test
  } cases[] = {{0, 2}, {3, 8}, {100, 25}};  // 0.02 s, 0.08 s, and at most a quarter of a second
  for (const Case& c : cases) {
    emitter->Restart();
    for (int i = 0; i < c.undrawnFrames; ++i) world.Frame(0.02f);
    renderer->RequestScreenshot("catch_up");
    world.Frame(0.02f);
    EXPECT_EQ(emitter->particleCount(), c.particles) << c.undrawnFrames << " undrawn frames";
  }
}

TEST_F(NoDraw, ScreenshotFrameIsDrawnWhole) {
  world.Frame(0.02f);
  std::string shotError = "not written";
  renderer->RequestScreenshot("shot", [&](const std::string& e) { shotError = e; });
  world.Frame(0.02f);
  EXPECT_EQ(shotError, "");
  EXPECT_EQ(overlayDraws, 1);
  SDL_Surface* shot = IMG_Load((dir / "shot.png").string().c_str());
  ASSERT_NE(shot, nullptr);
  SDL_Surface* argb = SDL_ConvertSurfaceFormat(shot, SDL_PIXELFORMAT_ARGB8888, 0);
  auto at = [&](int x, int y) { return test_support::SurfacePixel(argb, x, y); };
  EXPECT_EQ(at(10, 10), 0x00ff00u);   // the overlay
  EXPECT_EQ(at(100, 60), 0x0000ffu);  // the world's background
  SDL_FreeSurface(argb);
  SDL_FreeSurface(shot);
  world.Frame(0.02f);  // and back to undrawn frames
  EXPECT_EQ(overlayDraws, 1);
}

}  // namespace
}  // namespace rd
