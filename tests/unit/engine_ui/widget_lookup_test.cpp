/*
 * Checks the explanation given when a named widget cannot be used, by putting one button into each
 * bad state in turn and comparing the exact message. Each state is undone before the next, because
 * the button is shared and a leftover would change the later answers.
 */
#include "tests/unit/engine_ui/ui_fixture.h"

#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/popup.h"
#include "engine/ui/widget_lookup.h"

namespace rd {
namespace {

class WidgetLookup : public UiFixture {
 protected:
  Button* play = Box(canvas, "Play", {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {200, 100})->AddComponent<Button>();
  // A frame runs first, so that layout, activation and destruction have taken effect before the
  // lookup. It also holds the function to its contract: an error text is given exactly when the
  // result is false.
  std::string Check(const std::string& name) {
    Frame();
    std::string error;
    bool ok = CheckWidgetUsable(world, name, &error);
    EXPECT_EQ(ok, error.empty()) << name;
    return error;
  }
};

TEST_F(WidgetLookup, ReasonsAWidgetCannotBeUsed) {
  EXPECT_EQ(Check("Play"), "");
  EXPECT_EQ(Check("Nothing"), "no widget named \"Nothing\"");

  play->interactable = false;
  EXPECT_EQ(Check("Play"), "widget \"Play\" is not interactable");
  play->interactable = true;

  play->gameObject().SetActive(false);
  EXPECT_EQ(Check("Play"), "widget \"Play\" is hidden");
  play->gameObject().SetActive(true);

  play->transform().SetLocalScale({0, 0});
  EXPECT_EQ(Check("Play"), "widget \"Play\" is off screen or has no size");
  play->transform().SetLocalScale({1, 1});

  // Moved 2000 canvas units right of the centre, the button's left edge is at 960 + 2000 - 100 =
  // 2860, beyond the 1920 wide canvas.
  play->gameObject().GetComponent<RectTransform>()->anchoredPosition = {2000, 0};
  EXPECT_EQ(Check("Play"), "widget \"Play\" is off screen or has no size");
  play->gameObject().GetComponent<RectTransform>()->anchoredPosition = {};

  Popup* popup = CreatePopup(*canvas, "Dialog");
  popup->Open();
  EXPECT_EQ(Check("Play"), "widget \"Play\" is covered by \"Dialog\"");
  popup->Close();
  EXPECT_EQ(Check("Play"), "");
}

// The caption has no Button, so the interactable rule does not apply to it.
TEST_F(WidgetLookup, PlainGraphicsNeedOnlyBeVisible) {
  GameObject* text = world.CreateObject("Caption", canvas);
  text->AddComponent<RectTransform>()->SetFixed({0.5f, 0.5f}, {0.5f, 0.5f}, {}, {300, 60});
  text->AddComponent<Label>()->text = "Hello";
  EXPECT_EQ(Check("Caption"), "");
  world.Destroy(text);
  EXPECT_EQ(Check("Caption"), "no widget named \"Caption\"");
}

}  // namespace
}  // namespace rd
