// Popups declared in data: a plain one is a MenuPopup in its prefab and a MenuButton naming it,
// with no code of its own, and the back key closes open popups top first, data popups and the
// screens' own states alike.
#include "game/menus/menu_popup.h"

#include <nlohmann/json.hpp>

#include "engine/core/prefab.h"
#include "engine/core/prefab_library.h"
#include "engine/ui/install.h"
#include "game/menus/animation_popup.h"
#include "game/menus/backkey_manager.h"
#include "game/menus/register_menu_types.h"
#include "tests/unit/game_menus/menus_fixture.h"

namespace game::testing {
namespace {

using P = CurrentPopup;

// A rectangle that fills its parent: the anchors sit on the parent's corners and sizeDelta adds
// nothing.
nlohmann::json Rect() {
  // nlohmann reads a braced list as an object only when every element is a pair starting with a
  // string, so {0, 0} stays an array.
  return {{"type", "RectTransform"}, {"anchorMin", {0, 0}}, {"anchorMax", {1, 1}}, {"pivot", {0.5, 0.5}},
          {"anchoredPosition", {0, 0}}, {"sizeDelta", {0, 0}}};
}

// The name doubles as the path by which Click() finds the button.
nlohmann::json PopupButton(const std::string& name, nlohmann::json menuButton) {
  return {{"name", name},
          {"components", {Rect(), {{"type", "Image"}}, {{"type", "Button"}}, std::move(menuButton)}}};
}

// A popup as a designer adds one: the root with its MenuPopup, a Content panel, a close button.
nlohmann::json Popup(const std::string& name, nlohmann::json menuPopup) {
  // The close button is called "Close" plus the popup's name, giving paths such as
  // PopupNews/Content/ClosePopupNews. Its action names no popup; it closes the one it sits in.
  nlohmann::json close = PopupButton("Close" + name, {{"type", "MenuButton"}, {"action", "ClosePopup"}});
  // The root starts inactive, so the popup stays hidden until something opens it.
  return {{"name", name},
          {"components", {Rect(), {{"type", "Image"}, {"color", "#000000b0"}}, std::move(menuPopup)}},
          {"children", {{{"name", "Content"}, {"components", {Rect()}}, {"children", {close}}}}},
          {"active", false}};
}

// Builds a screen from JSON in memory with one opening button and three popups. PopupNews and
// PopupSetting declare a state, which becomes their label on the back-key stack; PopupNotice
// declares none and appears under its own name, and its "back" value makes it ignore the back key.
class MenuPopupTest : public MenusTest {
 protected:
  // Shared by all tests in the process, so the constructor sets its state to Menu before a test
  // begins.
  BackKeyManager* keys = BackKeyManager::Instance();
  rd::GameObject* screen = nullptr;
  // How many times the back key has asked for the shop to close.
  int shopCloses = 0;

  MenuPopupTest() {
    nlohmann::json document = {
        {"name", "Screen"},
        {"components", {Rect()}},
        {"children",
         {PopupButton("ButtonNews", {{"type", "MenuButton"}, {"action", "OpenPopup"}, {"popup", "PopupNews"}}),
          Popup("PopupNews", {{"type", "MenuPopup"}, {"state", "MenuNews"}}),
          Popup("PopupNotice", {{"type", "MenuPopup"}, {"back", "nothing"}}),
          Popup("PopupSetting", {{"type", "MenuPopup"}, {"state", "MenuSetting"}})}}};
    std::vector<std::string> errors;
    // The path is just the name the document is registered under; the content comes from the JSON
    // above.
    auto prefab = rd::PrefabLibrary::Default().Add("test/menu_popups.json", document, &errors);
    if (!prefab) {
      ADD_FAILURE() << (errors.empty() ? "the prefab did not load" : errors[0]);
      return;
    }
    screen = rd::Instantiate(world, *prefab, canvas);
    // No shop exists here, so the action only counts its calls.
    keys->SetBackAction(BackAction::CloseShop, [this] { ++shopCloses; });
    keys->ChangeCurrentPopup(P::Menu);
    Frame();
  }

  MenuPopup* Named(const char* name) { return MenuPopup::Named(world, name); }
  // Clicks the button directly, without going through pointer input. A path that leads to no
  // button fails the test and names the path.
  void Click(const std::string& path) {
    rd::GameObject* o = screen->Find(path);
    auto* button = o ? o->GetComponent<rd::Button>() : nullptr;
    ASSERT_TRUE(button) << path;
    button->Click();
    Frame();
  }
  bool Shown(const char* name) {
    rd::GameObject* o = screen->Find(name);
    return o && o->activeInHierarchy();
  }
};

TEST_F(MenuPopupTest, APlainPopupOpensFromItsButtonAndClosesFromItsOwn) {
  Click("ButtonNews");
  EXPECT_TRUE(Shown("PopupNews"));
  // The label carries the state from the data, while the enum says only that some data popup is on
  // top.
  EXPECT_EQ(keys->currentLabel(), "MenuNews");
  EXPECT_EQ(keys->currentPopup(), P::DataPopup);
  // Waits for the opening animation to end, plus three frames, before closing.
  Run(AnimationPopup::kTime + 0.15f);
  Click("PopupNews/Content/ClosePopupNews");
  // The stack is back at Menu right after the click, though the popup needs some more frames to
  // disappear; the 0.4 s below are 8 frames.
  EXPECT_EQ(keys->currentPopup(), P::Menu);
  Run(0.4f);
  EXPECT_FALSE(Shown("PopupNews"));
}

// One step of a case: a data popup opening or closing by its buttons, a screen setting its
// state, or the back key.
struct Step {
  // The kind decides which fields matter: popup for Open and CloseByButton, state for State,
  // neither for Back.
  enum Kind { Open, CloseByButton, State, Back } kind;
  const char* popup = "";
  P state = P::Menu;
};

Step OpenPopup(const char* name) { return {Step::Open, name}; }
Step CloseByButton(const char* name) { return {Step::CloseByButton, name}; }
Step SetState(P state) { return {Step::State, "", state}; }
Step Back() { return {Step::Back}; }

struct StackCase {
  const char* name;
  std::vector<Step> steps;
  std::vector<std::string> labels;  // the top of the stack after each step
  int shopCloses;
};

TEST_F(MenuPopupTest, TheBackKeyClosesPopupsTopFirst) {
  // With the shop under PopupNews, the first back closes the popup and uncovers MenuShop, and the
  // second runs the shop's close action once and reaches Menu. When PopupNews is closed beneath
  // PopupSetting, the top label does not change, and the next back goes straight to Menu because
  // the closed popup has left the stack. Back on the bare menu asks to quit.
  const StackCase cases[] = {
      {"back closes a data popup", {OpenPopup("PopupNews"), Back(), Back()}, {"MenuNews", "Menu", "MenuQuit"}, 0},
      {"a data popup over a screen's own state",
       {SetState(P::MenuShop), OpenPopup("PopupNews"), Back(), Back()},
       {"MenuShop", "MenuNews", "MenuShop", "Menu"}, 1},
      {"a screen's state over a data popup",
       {OpenPopup("PopupNews"), SetState(P::MenuShop), Back(), Back()},
       {"MenuNews", "MenuShop", "MenuNews", "Menu"}, 1},
      {"two data popups", {OpenPopup("PopupNews"), OpenPopup("PopupSetting"), Back(), Back()},
       {"MenuNews", "MenuSetting", "MenuNews", "Menu"}, 0},
      {"a popup that keeps the back key", {OpenPopup("PopupNotice"), Back(), CloseByButton("PopupNotice")},
       {"PopupNotice", "PopupNotice", "Menu"}, 0},
      {"the one beneath closed first",
       {OpenPopup("PopupNews"), OpenPopup("PopupSetting"), CloseByButton("PopupNews"), Back()},
       {"MenuNews", "MenuSetting", "MenuSetting", "Menu"}, 0},
      {"reopening one beneath brings it back on top",
       {OpenPopup("PopupNews"), OpenPopup("PopupSetting"), OpenPopup("PopupNews"), Back()},
       {"MenuNews", "MenuSetting", "MenuNews", "Menu"}, 0},
  };
  for (const StackCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Protects the labels[i] lookup below from a table row with too few labels.
    ASSERT_EQ(c.steps.size(), c.labels.size());
    keys->ChangeCurrentPopup(P::Ingame);  // leave whatever the previous case built
    keys->ChangeCurrentPopup(P::Menu);
    shopCloses = 0;
    for (size_t i = 0; i < c.steps.size(); ++i) {
      const Step& s = c.steps[i];
      // Opened by call, because PopupNews alone has an opening button on this screen.
      if (s.kind == Step::Open) Named(s.popup)->Open();
      if (s.kind == Step::CloseByButton) Click(std::string(s.popup) + "/Content/Close" + s.popup);
      if (s.kind == Step::State) keys->ChangeCurrentPopup(s.state);
      if (s.kind == Step::Back) PressKey("Escape");
      // Compared after each step, so a wrong order in the middle is caught even if the end state
      // is right.
      EXPECT_EQ(keys->currentLabel(), c.labels[i]) << "after step " << i;
    }
    EXPECT_EQ(shopCloses, c.shopCloses);
    Run(0.4f);  // let the closed ones finish hiding before the next case
  }
}

TEST_F(MenuPopupTest, APopupOfAGoneSceneLeavesTheStack) {
  Named("PopupNews")->Open();
  world.Destroy(screen);
  Frame();
  PressKey("Escape");  // the bare menu's rule, not the dead popup's
  // MenuQuit is what back gives on the bare menu, so the destroyed popup no longer holds a place
  // on the stack.
  EXPECT_EQ(keys->currentPopup(), P::MenuQuit);
}

// Loading must both fail and name the field at fault. The last case leaves "popup" out altogether,
// so a missing field is reported by name as well as a wrong value.
TEST(MenuPopupFields, ABadPopupIsRefusedWithItsField) {
  struct Case {
    nlohmann::json component;
    const char* field;
  } cases[] = {
      {{{"type", "MenuPopup"}, {"back", "sometimes"}}, "back"},
      {{{"type", "MenuPopup"}, {"resting", "Shop"}}, "resting"},
      {{{"type", "MenuPopup"}, {"logOpen", {"click"}}}, "logOpen"},
      {{{"type", "MenuButton"}, {"action", "OpenPopup"}}, "popup"},
  };
  // Gives every document its own path, so no case meets one registered earlier.
  int n = 0;
  for (auto& c : cases) {
    nlohmann::json document = {{"name", "Bad"}, {"components", {c.component}}};
    std::vector<std::string> errors;
    auto prefab = rd::PrefabLibrary::Default().Add("test/bad_popup" + std::to_string(n++) + ".json", document, &errors);
    EXPECT_FALSE(prefab) << c.component.dump();
    ASSERT_FALSE(errors.empty()) << c.component.dump();
    EXPECT_NE(errors[0].find(c.field), std::string::npos) << errors[0];
  }
}

}  // namespace
}  // namespace game::testing
