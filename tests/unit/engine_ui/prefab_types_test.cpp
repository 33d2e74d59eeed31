// Screens built from prefab files: the interface parts read their designer fields and references.
#include "tests/unit/engine_ui/ui_fixture.h"

#include "engine/core/prefab_library.h"
#include "engine/ui/button.h"
#include "engine/ui/install.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/toggle.h"

namespace rd {
namespace {

// The root stretches over its parent, so child anchors are measured against the whole canvas.
// References such as "toggleSound/Check" are written as paths from the root, not from the object
// that holds them. Check is stored inactive under a toggle that is on, and List reverses its two
// scroll directions, so the test can tell a field that was read from one that was ignored.
const char* kScreen = R"({
  "name": "Settings",
  "components": [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}],
  "children": [
    {"name": "buttonClose", "components": [
      {"type": "RectTransform", "anchorMin": [1, 0], "anchorMax": [1, 0], "pivot": [1, 0],
       "anchoredPosition": [-20, 20], "sizeDelta": [120, 120]},
      {"type": "Image", "color": "#ff4d4d", "cornerRadius": 20},
      {"type": "Button", "interactable": false, "clickSound": ""}]},
    {"name": "toggleSound", "components": [
      {"type": "RectTransform", "sizeDelta": [90, 90]},
      {"type": "Image"},
      {"type": "Toggle", "isOn": true, "checkmark": "toggleSound/Check"}],
     "children": [{"name": "Check", "active": false, "components": [{"type": "RectTransform"}]}]},
    {"name": "List", "components": [
      {"type": "RectTransform", "sizeDelta": [600, 400]}, {"type": "Image"},
      {"type": "ScrollView", "content": "List/Content", "horizontal": true, "vertical": false}],
     "children": [{"name": "Content", "components": [
       {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0]},
       {"type": "GridLayout", "cellSize": [100, 100], "columns": 3}]}]},
    {"name": "Title", "components": [
      {"type": "RectTransform"}, {"type": "Label", "text": "<size=60>Settings</size>", "size": 40, "align": "left"}]}
  ]})";

TEST_F(UiFixture, PrefabScreensReadTheirFieldsAndReferences) {
  ComponentRegistry types;
  RegisterUiTypes(types);
  PrefabLibrary library("/nonexistent", types);
  std::vector<std::string> errors;
  // Add reports problems through the error list and yields a null prefab, so the next line must
  // assert before the prefab is dereferenced. The message guards against an empty list, where
  // errors[0] would be out of range.
  auto prefab = library.Add("screens/settings.json", nlohmann::json::parse(kScreen), &errors);
  ASSERT_TRUE(prefab) << (errors.empty() ? "" : errors[0]);
  GameObject* screen = Instantiate(world, *prefab, canvas);
  Frame();

  auto* close = screen->Find("buttonClose")->GetComponent<Button>();
  ASSERT_NE(close, nullptr);
  EXPECT_FALSE(close->interactable);
  EXPECT_EQ(close->clickSound, "");
  // The canvas is 1920 wide, twice the window. Anchor and pivot are both the top right corner, so
  // the right edge is 1920 - 20 = 1900, the left edge 1900 - 120 = 1780 and the top 20.
  EXPECT_EQ(close->gameObject().GetComponent<RectTransform>()->CanvasRect(), (Rect{1780, 20, 120, 120}));

  auto* toggle = screen->Find("toggleSound")->GetComponent<Toggle>();
  EXPECT_TRUE(toggle->isOn());
  // Check was inactive in the prefab, so it can be active here only because the toggle applied its
  // initial state to the checkmark.
  EXPECT_TRUE(screen->Find("toggleSound/Check")->activeSelf());

  auto* scroll = screen->Find("List")->GetComponent<ScrollView>();
  // The path must resolve to the instance's own RectTransform, hence the comparison of pointers.
  EXPECT_EQ(scroll->content.get(), screen->Find("List/Content")->GetComponent<RectTransform>());
  EXPECT_TRUE(scroll->horizontal);
  EXPECT_FALSE(scroll->vertical);

  auto* title = screen->Find("Title")->GetComponent<Label>();
  // The style keeps the size field, 40; the size=60 tag inside the text does not overwrite it.
  EXPECT_EQ(title->style.size, 40);
  EXPECT_EQ(title->style.align, HAlign::kLeft);
}

TEST(UiPrefabTypes, MisspeltFieldsAreErrors) {
  ComponentRegistry types;
  RegisterUiTypes(types);
  PrefabLibrary library("/nonexistent", types);
  std::vector<std::string> errors;
  auto prefab = library.Add("bad.json", nlohmann::json::parse(R"({"components": [
      {"type": "Button", "interactible": false},
      {"type": "Image", "fill": "radial"}]})"), &errors);
  EXPECT_FALSE(prefab);
  // Both mistakes come back from one Add call, in component order: an unknown field name first,
  // then a known field with a value it does not accept.
  ASSERT_EQ(errors.size(), 2u);
  EXPECT_NE(errors[0].find("interactible"), std::string::npos);
  EXPECT_NE(errors[1].find("fill"), std::string::npos);
}

}  // namespace
}  // namespace rd
