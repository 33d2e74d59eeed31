#include "tests/unit/engine_ui/ui_fixture.h"

#include "engine/ui/button.h"
#include "engine/ui/grid_layout.h"
#include "engine/ui/scroll_view.h"
#include "tests/support/case_names.h"

namespace rd {
namespace {

// A 600x400 viewport at canvas (660,340), window (330,170)-(630,370); a grid of 200x200 tiles,
// two a row, ten tiles: 5 rows, 1080 tall with the padding. Tile 0's centre: canvas (780,460),
// window (390,230).
class ScrollTest : public UiFixture {
 protected:
  GameObject* view = Box(canvas, "View", {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {600, 400});
  ScrollView* scroll = view->AddComponent<ScrollView>();
  GameObject* content = world.CreateObject("Content", view);
  int clicks = 0;
  Button* first = nullptr;

  void SetUp() override {
    auto* rt = content->AddComponent<RectTransform>();
    rt->SetFixed({0, 0}, {0, 0}, {}, {600, 0});
    auto* grid = content->AddComponent<GridLayout>();
    grid->cellSize = {200, 200};
    grid->spacing = {40, 20};
    grid->columns = 2;
    for (int i = 0; i < 10; ++i) {
      GameObject* tile = Box(content, "Tile" + std::to_string(i), {0, 0}, {0, 0}, {}, {1, 1});
      auto* b = tile->AddComponent<Button>();
      b->onClick.AddListener([this] { ++clicks; });
      if (i == 0) first = b;
    }
    scroll->content = rt;
    Frame();
  }
};

TEST_F(ScrollTest, GridSizesTheContent) {
  EXPECT_EQ(content->GetComponent<RectTransform>()->rect().h, 20 * 2 + 5 * 200 + 4 * 20);
  EXPECT_EQ(ui->Raycast({390, 230}), &first->gameObject());
}

struct GestureCase {
  const char* name;
  float dragY;         // window pixels the finger travels up before lifting
  int clicks;
  float contentY;      // canvas offset of the content afterwards
};

class TapVersusDrag : public ScrollTest, public ::testing::WithParamInterface<GestureCase> {};

TEST_P(TapVersusDrag, SmallMovesTapLargeMovesScroll) {
  Vec2 start{390, 230};
  Down(start);
  // Slowly, in steps of 2 window pixels, so the lift throws nothing.
  for (float d = 2; d <= GetParam().dragY; d += 2) Move(start - Vec2{0, d});
  for (int i = 0; i < 10; ++i) Frame();
  Up(start - Vec2{0, GetParam().dragY});
  EXPECT_EQ(clicks, GetParam().clicks);
  EXPECT_FALSE(first->pressed());
  EXPECT_NEAR(scroll->contentPosition().y, GetParam().contentY, 0.01f);
}

// The threshold is 24 canvas pixels, 12 window pixels.
INSTANTIATE_TEST_SUITE_P(Gestures, TapVersusDrag,
                         ::testing::Values(GestureCase{"Tap", 0, 1, 0}, GestureCase{"Wobble", 10, 1, 0},
                                           GestureCase{"Drag", 50, 0, -100},
                                           GestureCase{"DragPastTheEnd", 400, 0, -(1120.f - 400)}),
                         rd::test_support::CaseName());

TEST_F(ScrollTest, AThrowGlidesOnAndStopsAtTheEdge) {
  Vec2 p{390, 350};
  Down(p);
  for (int i = 1; i <= 5; ++i) Move(p - Vec2{0, 10.f * i});
  Up(p - Vec2{0, 60});
  // The frame of the release already glides a little past the finger.
  float released = scroll->contentPosition().y;
  EXPECT_LT(released, -120);
  EXPECT_LT(scroll->velocity().y, 0.f);
  Frame();
  EXPECT_LT(scroll->contentPosition().y, released);
  for (int i = 0; i < 300; ++i) Frame();
  EXPECT_GE(scroll->contentPosition().y, -(1120.f - 400) - 0.01f);
  EXPECT_EQ(scroll->velocity(), (Vec2{}));
  EXPECT_EQ(clicks, 0);
}

TEST_F(ScrollTest, ClippedTilesCannotBePressed) {
  // Tile 4 (third row) sits at canvas y 340+20+440 = 800, below the viewport's bottom (740).
  Tap({390, 410});
  EXPECT_EQ(clicks, 0);
  scroll->SetContentPosition({0, -440});
  Frame();
  Tap({390, 230});
  EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace rd
