// Frames nobody sees lay out no interface, unless a finger needs it to find its widget; a drawn
// frame always lays out before it draws.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <unistd.h>

#include "engine/render/renderer.h"
#include "engine/render/window.h"
#include "engine/ui/grid_layout.h"
#include "ui_fixture.h"

namespace rd {
namespace {

// The grid's height serves as the layout probe: a changed column count alters it only once a
// layout pass has run, so a stale height means that no pass took place.
class UndrawnLayout : public UiFixture {
 protected:
  void SetUp() override {
    std::string error;
    auto window = Window::Create({160, 90, true}, &error);
    ASSERT_NE(window, nullptr) << error;
    // The window is moved into the renderer, so it must be checked for null before this line and
    // not used after it. No text engine is passed, and this test draws only images.
    renderer = world.AddSystem<Renderer>(world, std::move(window), nullptr, dir.string());
    renderer->SetDrawEveryFrame(false);
    ui->SetPainter(&renderer->painter());
    content = world.CreateObject("Content", canvas);
    // The height starts at 0 and is filled in by the grid, which makes any other value the result
    // of a layout.
    content->AddComponent<RectTransform>()->SetFixed({0, 0}, {0, 0}, {}, {600, 0});
    grid = content->AddComponent<GridLayout>();
    grid->cellSize = {200, 200};
    grid->spacing = {20, 20};
    grid->padding = {0, 0};
    grid->columns = 2;
    for (int i = 0; i < 4; ++i) Box(content, "Tile" + std::to_string(i), {0, 0}, {0, 0}, {}, {1, 1});
    Frame();  // before any frame went undrawn: laid out
    Frame();
  }
  void TearDown() override { std::filesystem::remove_all(dir); }
  float ContentHeight() { return content->GetComponent<RectTransform>()->rect().h; }

  // The process id keeps test processes running at the same time out of each other's folder.
  std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("ui_undrawn_layout_test_" + std::to_string(getpid()));
  Renderer* renderer = nullptr;
  GameObject* content = nullptr;
  GridLayout* grid = nullptr;
};

TEST_F(UndrawnLayout, OnlyAFingerOrADrawnFrameLaysTheInterfaceOut) {
  // Four tiles in two columns make two rows, 2 * 200 + 20 = 420; in one column they make four
  // rows, 4 * 200 + 3 * 20 = 860.
  const float twoRows = 2 * 200 + 20, fourRows = 4 * 200 + 3 * 20;
  ASSERT_FLOAT_EQ(ContentHeight(), twoRows);
  grid->columns = 1;
  for (int i = 0; i < 5; ++i) Frame();
  EXPECT_FLOAT_EQ(ContentHeight(), twoRows) << "undrawn frames laid the grid out";
  // Down also runs a frame, so the layout is already up to date when it returns.
  Down({10, 10});
  EXPECT_FLOAT_EQ(ContentHeight(), fourRows) << "a finger found a stale layout";
  // The finger is lifted before the columns change back, so the next layout can be credited to the
  // drawn frame and not to input.
  Up({10, 10});
  grid->columns = 2;
  renderer->RequestScreenshot("drawn");
  Frame();
  EXPECT_FLOAT_EQ(ContentHeight(), twoRows) << "a drawn frame drew a stale layout";
}

}  // namespace
}  // namespace rd
