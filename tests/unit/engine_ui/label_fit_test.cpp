// A label whose line is longer than its box is drawn smaller to stay inside it.
#include <gtest/gtest.h>

#include "engine/render/painter.h"
#include "engine/render/text_engine.h"
#include "engine/render/window.h"
#include "engine/ui/label.h"
#include "tests/support/pixels.h"

namespace rd {
namespace {

class LabelFit : public testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    window = Window::Create({400, 100, true}, &error);
    ASSERT_NE(window, nullptr) << error;
    text = TextEngine::Create(window->renderer(), &error);
    ASSERT_NE(text, nullptr) << error;
    painter = std::make_unique<Painter>(window->renderer(), text.get());
  }
  // The rightmost lit column after drawing the label into a box 0..width wide.
  int RightmostLit(Label& label, float width) {
    painter->Clear(Color::Rgb(0x000000));
    label.Draw(*painter, {0, 0, width, 100});
    painter->Flush();
    int right = -1;
    for (int x = 0; x < 400; ++x)
      for (int y = 0; y < 100; y += 2)
        if (test_support::RendererPixel(window->renderer(), x, y)) right = x;
    return right;
  }
  static void Set(Label& label, const char* line, float minFit) {
    label.text = line;
    label.style.size = 40;
    label.style.align = HAlign::kLeft;
    label.minFit = minFit;
  }
  std::unique_ptr<Window> window;
  std::unique_ptr<TextEngine> text;
  std::unique_ptr<Painter> painter;
};

TEST_F(LabelFit, ALongLineShrinksIntoItsBoxAShortOneKeepsItsSize) {
  Label longLine, spilling, shortLine, unfitted;
  Set(longLine, "Бесплатные монеты", 0.55f);
  EXPECT_LE(RightmostLit(longLine, 260), 240) << "a shrunk line keeps clear of its box's edge";
  Set(spilling, "Бесплатные монеты", 1);  // fitting switched off
  EXPECT_GT(RightmostLit(spilling, 260), 261);
  Set(shortLine, "OK", 0.55f);
  Set(unfitted, "OK", 1);
  EXPECT_EQ(RightmostLit(shortLine, 260), RightmostLit(unfitted, 260));
}

TEST_F(LabelFit, ShrinkingStopsAtItsFloor) {
  Label label;
  Set(label, "Бесплатные монеты", 0.9f);  // cannot shrink enough for a tiny box
  EXPECT_GT(RightmostLit(label, 80), 81);
}

}  // namespace
}  // namespace rd
