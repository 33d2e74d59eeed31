#include "tests/unit/engine_ui/ui_fixture.h"

#include "engine/ui/label.h"

namespace rd {
namespace {

// Panel: anchored at the canvas' bottom right, pivot bottom right, 100 in from both edges,
// 400x300, scaled by 2 around its pivot: canvas (1020,380)-(1820,980), window (510,190)-(910,490).
// Child: at the panel's top left + (10,10), 100x50, scaled by 0.5 around its own top left:
// canvas (1040,400)-(1140,450), window (520,200)-(570,225).
class HitTest : public UiFixture {
 protected:
  GameObject* panel = Box(canvas, "Panel", {1, 1}, {1, 1}, {-100, -100}, {400, 300}, 2);
  GameObject* child = Box(panel, "Child", {0, 0}, {0, 0}, {10, 10}, {100, 50}, 0.5f);
};

TEST_F(HitTest, ThroughNestedAnchorsAndScales) {
  struct Case {
    Vec2 pixel;
    const char* expected;  // "" for nothing
  };
  ui->Layout();
  for (Case c : {Case{{545, 212}, "Child"}, Case{{521, 201}, "Child"}, Case{{569, 224}, "Child"},
                 Case{{519, 212}, "Panel"}, Case{{571, 212}, "Panel"}, Case{{545, 226}, "Panel"},
                 Case{{909, 489}, "Panel"}, Case{{509, 300}, ""}, Case{{911, 300}, ""}, Case{{700, 189}, ""}}) {
    GameObject* hit = ui->Raycast(c.pixel);
    EXPECT_EQ(hit ? hit->name : std::string(), c.expected) << c.pixel.x << "," << c.pixel.y;
  }
}

TEST_F(HitTest, GraphicsThatDoNotCatchFingersLetThemThrough) {
  GameObject* text = world.CreateObject("Caption", child);
  text->AddComponent<RectTransform>()->Stretch();
  text->AddComponent<Label>()->text = "hello";
  GameObject* hidden = Box(child, "Hidden", {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {100, 50});
  hidden->SetActive(false);
  GameObject* squashed = Box(child, "Squashed", {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {100, 50}, 0);
  ui->Layout();
  ASSERT_NE(squashed, nullptr);
  EXPECT_EQ(ui->Raycast({545, 212}), child);
}

TEST_F(HitTest, StretchedRectsFollowTheWindowShape) {
  // Match height: a 2:1 window makes the canvas 2160 wide; an inset stretch follows it.
  GameObject* bar = world.CreateObject("Bar", canvas);
  auto* rt = bar->AddComponent<RectTransform>();
  rt->anchorMin = {0, 0};
  rt->anchorMax = {1, 0};
  rt->pivot = {0.5f, 0};
  rt->sizeDelta = {-200, 100};  // 100 in from each side, 100 tall, on the top edge
  bar->AddComponent<Image>();
  input->SetWindowSize({1080, 540});
  ui->Layout();
  EXPECT_EQ(rt->CanvasRect(), (Rect{100, 0, 1960, 100}));
  EXPECT_EQ(ui->Raycast({1025, 20}), bar);
  EXPECT_EQ(ui->Raycast({1045, 20}), nullptr);
  Vec2 centre;
  ASSERT_TRUE(ui->CenterPixel(*bar, &centre));
  EXPECT_EQ(centre, (Vec2{540, 25}));
}

TEST_F(HitTest, HigherCanvasesAndLaterSiblingsAreOnTop) {
  GameObject* top = MakeCanvas(5);
  GameObject* cover = Box(top, "Cover", {0, 0}, {0, 0}, {1300, 600}, {100, 100});
  ui->Layout();
  EXPECT_EQ(ui->Raycast({675, 325}), cover);  // canvas (1350,650), over the panel
  GameObject* later = Box(panel, "Later", {0, 0}, {0, 0}, {10, 10}, {100, 50});
  ui->Layout();
  EXPECT_EQ(ui->Raycast({545, 212}), later);
}

}  // namespace
}  // namespace rd
