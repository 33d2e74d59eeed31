/*
 * Drives sliders and toggles with simulated presses and checks the value they end on, who wins a
 * drag inside a scroll view, and which changes are announced. Presses are given in window pixels
 * while boxes are laid out in canvas units, two to a pixel. Each press, move and release runs its
 * own frame, so a widget has reacted by the time the next line reads it.
 */
#include "tests/unit/engine_ui/ui_fixture.h"

#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"

namespace rd {
namespace {

// A 400 wide slider from canvas x 760 to 1160 (window 380..580) at the centre.
class ValueWidgets : public UiFixture {
 protected:
  Slider* slider = Box(canvas, "Volume", {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {400, 40})->AddComponent<Slider>();
  std::vector<float> values;
  void SetUp() override { slider->onValueChanged.AddListener([this](float v) { values.push_back(v); }); }
};

TEST_F(ValueWidgets, SliderFollowsTheFingerWithinItsRange) {
  struct Case {
    float min, max;
    bool whole;
    float pixelX;
    float expected;
  };
  // Window x 380..580 maps onto the range. At 430 the finger is a quarter along, so -10..10 gives
  // -5; at 456 it is 0.38 along, so 0..10 gives 3.8, rounded to 4. Fingers at 100 and 700 clamp to
  // the ends, and the empty range 5..5 stays at 5.
  for (Case c : {Case{0, 1, false, 480, 0.5f}, Case{0, 1, false, 380, 0}, Case{0, 1, false, 700, 1},
                 Case{0, 1, false, 100, 0}, Case{-10, 10, false, 430, -5}, Case{0, 10, true, 456, 4},
                 Case{5, 5, false, 500, 5}}) {
    slider->minValue = c.min;
    slider->maxValue = c.max;
    slider->wholeNumbers = c.whole;
    // Starting 1% above the minimum, without notifying, means that cases expecting the minimum
    // also need the finger to move the value.
    slider->SetValue(c.min + 0.01f * (c.max - c.min), false);
    Down({480, 270});
    Move({c.pixelX, 270});
    Up({c.pixelX, 270});
    EXPECT_NEAR(slider->value(), c.expected, 1e-4f) << c.min << ".." << c.max << " at " << c.pixelX;
  }
}

TEST_F(ValueWidgets, SliderKeepsItsDragInsideAScrollView) {
  GameObject* view = Box(canvas, "View", {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {1000, 800});
  auto* scroll = view->AddComponent<ScrollView>();
  GameObject* content = world.CreateObject("Content", view);
  auto* rt = content->AddComponent<RectTransform>();
  rt->SetFixed({0, 0}, {0, 0}, {}, {1000, 2000});
  scroll->content = rt;
  slider->gameObject().SetParent(content, false);
  // The view's top left is at canvas (460,140), so the offset (300,380) puts the slider back at
  // (760,520).
  slider->gameObject().GetComponent<RectTransform>()->SetFixed({0, 0}, {0, 0}, {300, 380}, {400, 40});
  Frame();
  // The slider now spans canvas x 760..1160 at y 520..560: window y 260..280.
  Down({390, 270});
  // The finger rises 70 window pixels, 140 on the canvas, far more than a scroll view needs to
  // start dragging. The content must still stay put, while the slider follows x alone: (440 - 380)
  // / 200 = 0.3.
  Move({440, 200});
  Up({440, 200});
  EXPECT_EQ(scroll->contentPosition(), (Vec2{}));
  EXPECT_NEAR(slider->value(), 0.3f, 1e-4f);
}

TEST_F(ValueWidgets, QuietSettersDoNotNotify) {
  slider->SetValue(0.7f, false);
  // This call may notify, but the value is already 0.7, and setting an equal value is no change.
  slider->SetValue(0.7f);
  EXPECT_TRUE(values.empty());
  auto* toggle = Box(canvas, "Sound", {0, 0}, {0, 0}, {0, 0}, {100, 100})->AddComponent<Toggle>();
  GameObject* mark = world.CreateObject("Mark", &toggle->gameObject());
  toggle->checkmark = mark;
  std::vector<bool> changes;
  toggle->onValueChanged.AddListener([&](bool on) { changes.push_back(on); });
  toggle->SetIsOn(true, false);
  Frame();
  EXPECT_TRUE(mark->activeSelf());
  Tap({25, 25});
  Tap({25, 25});
  // The silent SetIsOn is absent from the list; only the two taps are there, off and then on.
  EXPECT_EQ(changes, (std::vector<bool>{false, true}));
  EXPECT_TRUE(mark->activeSelf());
}

}  // namespace
}  // namespace rd
