#include "tests/unit/engine_ui/ui_fixture.h"

#include "engine/ui/button.h"
#include "engine/ui/overlay.h"
#include "engine/ui/popup.h"

namespace rd {
namespace {

// A button under the popup at the canvas centre, window (480,270); the popup's own button at the
// canvas' left, window (100,270); the popup's content panel covers (300..1620, 240..840) canvas.
class PopupTest : public UiFixture {
 protected:
  int underneath = 0, inside = 0;
  Popup* popup = nullptr;

  void SetUp() override {
    Box(canvas, "Play", {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {200, 100})
        ->AddComponent<Button>()
        ->onClick.AddListener([this] { ++underneath; });
    popup = CreatePopup(*canvas, "Dialog");
    Box(&popup->gameObject(), "Panel", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {1320, 600});
    Box(&popup->gameObject(), "Ok", {0, 0.5f}, {0, 0.5f}, {100, 0}, {200, 100})
        ->AddComponent<Button>()
        ->onClick.AddListener([this] { ++inside; });
    Frame();
  }
};

TEST_F(PopupTest, SwallowsPressesMeantForTheScreenBelow) {
  Tap({480, 270});
  EXPECT_EQ(underneath, 1);
  popup->Open();
  Frame();
  Tap({480, 270});
  Tap({900, 500});  // on the bare backdrop
  EXPECT_EQ(underneath, 1);
  Tap({100, 270});
  EXPECT_EQ(inside, 1);
  EXPECT_TRUE(popup->isOpen());
  popup->Close();
  Frame();
  Tap({480, 270});
  EXPECT_EQ(underneath, 2);
}

TEST_F(PopupTest, BackdropTapClosesOnlyOutsideTheContent) {
  int closed = 0;
  popup->closeOnBackdrop = true;
  popup->onClosed.AddListener([&] { ++closed; });
  popup->Open();
  Frame();
  Tap({480, 300});  // on the content panel
  EXPECT_TRUE(popup->isOpen());
  Tap({480, 500});  // below it, on the backdrop
  EXPECT_FALSE(popup->isOpen());
  EXPECT_EQ(closed, 1);
  EXPECT_EQ(underneath, 0);
}

TEST_F(PopupTest, OverlaysSitAboveEverySceneAndSurviveLoads) {
  world.RegisterScene("Next", [](World& w) {
    GameObject* c = w.CreateObject("SceneCanvas");
    c->AddComponent<Canvas>()->sortOrder = 10;
  });
  GameObject& overlay = CreateOverlay(world, "Loading");
  world.LoadScene("Next");
  Frame();
  EXPECT_EQ(world.Find("Canvas0"), nullptr);
  ASSERT_EQ(world.Find("Loading"), &overlay);
  EXPECT_EQ(ui->Raycast({480, 270}), &overlay);
}

TEST_F(PopupTest, ReleasedOutsideIsNoClick) {
  Down({480, 270});
  Move({700, 270});
  Up({700, 270});
  Down({480, 270});
  Move({700, 270});
  Move({480, 270});  // came back before lifting
  Up({480, 270});
  EXPECT_EQ(underneath, 1);
}

TEST_F(PopupTest, GameCodeCanTellWhichFingersTheInterfaceTook) {
  Tap({10, 10});  // nothing there
  EXPECT_FALSE(ui->OwnsTouch(0));
  Box(canvas, "Panel", {0, 0}, {0, 0}, {0, 0}, {100, 100});
  Down({10, 10});  // a bare panel: no widget, but the interface's all the same
  EXPECT_TRUE(ui->OwnsTouch(0));
  Up({10, 10});
  Down({480, 270});
  EXPECT_TRUE(ui->OwnsTouch(0));
  Up({480, 270});
  EXPECT_TRUE(ui->OwnsTouch(0));  // released this frame
  Frame();
  EXPECT_FALSE(ui->OwnsTouch(0));
  popup->Open();
  Tap({900, 500});  // the backdrop swallows it: still the interface's
  EXPECT_TRUE(ui->OwnsTouch(0));
}

TEST_F(PopupTest, ClickListenersOfDestroyedOwnersAreSkipped) {
  auto* button = world.Find("Play")->GetComponent<Button>();
  GameObject* owner = world.CreateObject("Screen");
  int owned = 0;
  button->onClick.AddListener(owner, [&] { ++owned; });
  world.Destroy(owner);
  Frame();
  button->Click();
  EXPECT_EQ(owned, 0);
  EXPECT_EQ(underneath, 1);
  button->interactable = false;
  button->Click();
  Tap({480, 270});
  EXPECT_EQ(underneath, 1);
}

}  // namespace
}  // namespace rd
