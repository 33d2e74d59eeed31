/*
 * Puts a test scene together in code from small helpers: Node makes a placed object, Fill gives it
 * an image and Text adds a label child. The section builders combine these under one canvas, and
 * Build is registered as the scene's builder. Sibling order matters throughout, since later
 * siblings are drawn on top and hit first.
 */
#include "engine/ui/test_screen.h"

#include <cstdio>

#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/grid_layout.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"

namespace rd {

namespace {

const Color kPanel = Color::Rgb(0x2b3445);
const Color kBlue = Color::Rgb(0x3d7bff);
const Color kRed = Color::Rgb(0xff4d4d);
const Color kInk = Color::Rgb(0x101418);

GameObject* Node(GameObject* parent, const char* name, Vec2 anchor, Vec2 position, Vec2 size) {
  GameObject* o = parent->world().CreateObject(name, parent);
  o->AddComponent<RectTransform>()->SetFixed(anchor, anchor, position, size);
  return o;
}

Image* Fill(GameObject* o, Color color, float radius = 0) {
  auto* image = o->AddComponent<Image>();
  image->color = color;
  image->cornerRadius = radius;
  // A radius above 0 also brings the outline; the radius 0 panels stay plain.
  image->outlineWidth = radius > 0 ? 4 : 0;
  image->outlineColor = kInk;
  return image;
}

Label* Text(GameObject* parent, const char* name, const std::string& text, int size, Vec2 anchor, Vec2 position,
            Vec2 box) {
  auto* label = Node(parent, name, anchor, position, box)->AddComponent<Label>();
  label->text = text;
  label->style.size = size;
  return label;
}

void Scripts(GameObject* canvas) {
  Text(canvas, "Title", "Interface test", 72, {0.5f, 0}, {0, 80}, {1200, 100});
  const char* samples[] = {"Ragdoll duel — ready? Fight!", "Дуэль тряпичных кукол", "Trận đấu búp bê vải",
                           "مبارزة الدمى", "<color=#ff4d4d>Red</color> vs <size=56><color=#3d7bff>Blue</color></size>"};
  // Rows start at y = 200, 280, 360, 440 and 520; boxes 70 high leave a gap of 10. The bound must
  // match the number of samples.
  for (int i = 0; i < 5; ++i) {
    auto* l = Text(canvas, "Sample", samples[i], 44, {0, 0}, {80, 200.f + 80 * i}, {800, 70});
    l->style.align = HAlign::kLeft;
    l->gameObject().GetComponent<RectTransform>()->pivot = {0, 0};
  }
}

void ClickTarget(GameObject* canvas) {
  GameObject* badge = Node(canvas, "ClickedBadge", {0.5f, 0.5f}, {0, 240}, {360, 90});
  Fill(badge, Color::Rgb(0x36c26b), 45);
  Text(badge, "ClickedText", "Clicked!", 44, {0.5f, 0.5f}, {}, {360, 90});
  badge->SetActive(false);

  GameObject* button = Node(canvas, "TestButton", {0.5f, 0.5f}, {0, 100}, {420, 120});
  Fill(button, kBlue, 30);
  Text(button, "TestButtonText", "Press me", 52, {0.5f, 0.5f}, {}, {420, 120});
  // The callback holds a handle, not the raw pointer, so a click after the badge is destroyed
  // skips it and still prints.
  Handle<GameObject> shown(badge);
  button->AddComponent<Button>()->onClick.AddListener([shown] {
    if (GameObject* b = shown.live()) b->SetActive(true);
    std::printf("ui-test: clicked\n");
    // Flushed at once, because output to a pipe is usually buffered and a waiting test run would
    // not see the line.
    std::fflush(stdout);
  });
}

void Controls(GameObject* canvas) {
  GameObject* toggle = Node(canvas, "TestToggle", {0.5f, 0.5f}, {-340, -120}, {90, 90});
  Fill(toggle, Color{1, 1, 1, 1}, 16);
  GameObject* mark = Node(toggle, "Check", {0.5f, 0.5f}, {}, {56, 56});
  Fill(mark, kRed, 10);
  auto* t = toggle->AddComponent<Toggle>();
  // Assigned before SetIsOn, which shows the checkmark as it changes the state.
  t->checkmark = mark;
  t->SetIsOn(true, false);

  GameObject* slider = Node(canvas, "TestSlider", {0.5f, 0.5f}, {0, -120}, {500, 36});
  Fill(slider, kPanel, 18);
  GameObject* fill = slider->world().CreateObject("Fill", slider);
  auto* fillRect = fill->AddComponent<RectTransform>();
  fillRect->Stretch();
  fillRect->anchorMax = {0.5f, 1};
  // Neither the fill nor the handle takes presses, so only the bar, 36 high, does, not the parts
  // of the 64 high handle that stick out of it.
  Fill(fill, kBlue, 18)->raycastTarget = false;
  GameObject* handle = Node(slider, "Handle", {0.5f, 0.5f}, {}, {64, 64});
  Fill(handle, Color{1, 1, 1, 1}, 32)->raycastTarget = false;
  auto* s = slider->AddComponent<Slider>();
  s->fillRect = fillRect;
  s->handleRect = handle->GetComponent<RectTransform>();
  // Comes after both rectangles are set, so it moves them at once: in the default range of 0 to 1
  // the fill's right anchor goes from 0.5 to 0.6, and the handle's anchors go there too.
  s->SetValue(0.6f, false);

  Fill(Node(canvas, "DialBack", {0.5f, 0.5f}, {-420, 280}, {120, 120}), kPanel, 12);
  // A sibling made after DialBack with the same place and size, so the radial image is drawn over
  // the panel.
  GameObject* dial = Node(canvas, "Dial", {0.5f, 0.5f}, {-420, 280}, {120, 120});
  auto* radial = Fill(dial, kRed);
  radial->fill = ImageFill::kRadial360;
  radial->fillAmount = 0.65f;
}

void Tiles(GameObject* canvas) {
  GameObject* view = Node(canvas, "TestScroll", {1, 0.5f}, {-60, 40}, {520, 760});
  Fill(view, kPanel, 0);
  GameObject* content = view->world().CreateObject("TestScrollContent", view);
  auto* rt = content->AddComponent<RectTransform>();
  rt->SetFixed({0, 0}, {0, 0}, {}, {520, 0});
  auto* grid = content->AddComponent<GridLayout>();
  grid->cellSize = {220, 160};
  grid->columns = 2;
  // Twelve tiles in two columns make six rows of 160, at least 960 high, which is more than the
  // view's 760, so there is something to scroll.
  for (int i = 0; i < 12; ++i) {
    std::string name = "Tile" + std::to_string(i + 1);
    GameObject* tile = Node(content, name.c_str(), {0, 0}, {}, {1, 1});
    Fill(tile, i % 2 ? kRed : kBlue, 20);
    // The label box repeats the grid's cell size; change the two together.
    Text(tile, "TileText", std::to_string(i + 1), 56, {0.5f, 0.5f}, {}, {220, 160});
    // Makes each tile a widget of its own, so a press inside the scroll view can start on a button
    // rather than on the view.
    tile->AddComponent<Button>();
  }
  view->AddComponent<ScrollView>()->content = rt;
}

void Build(World& world) {
  GameObject* canvas = world.CreateObject("UiTestCanvas");
  canvas->AddComponent<Canvas>();
  GameObject* background = world.CreateObject("Background", canvas);
  background->AddComponent<RectTransform>()->Stretch();
  // The background covers the whole canvas; as a raycast target it would swallow every press that
  // misses the widgets.
  Fill(background, Color::Rgb(0x1b2230))->raycastTarget = false;
  Scripts(canvas);
  Controls(canvas);
  Tiles(canvas);
  ClickTarget(canvas);
}

}  // namespace

void RegisterUiTestScene(World& world) { world.RegisterScene("UiTest", Build); }

}  // namespace rd
