/*
 * Turns an action name from data into a click listener. Fields reads and checks the name, and
 * Awake looks it up in the table kActions and wires the rd::Button on the same object. OpenPopup
 * and ClosePopup are not in that table: they branch off to ConnectPopup, which works on MenuPopup
 * objects rather than on the menu. Both paths look up their target at the click, so the menu or
 * the popup need not exist yet when the button wakes.
 */
#include "game/menus/menu_button.h"

#include <array>

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "game/menus/menu_popup.h"
#include "game/menus/ui_menu_manager.h"

namespace game {

void MenuButton::Fields(MenuButton& b, rd::FieldReader& f) {
  f.String("action", &b.action).Int("value", &b.value, 0, 100).String("popup", &b.popup);
  bool popupAction = b.action == kOpenPopup || b.action == kClosePopup;
  // The two popup actions are absent from kActions, so they are exempted here; otherwise a valid
  // OpenPopup would be reported as unknown.
  if (!popupAction && !FindMenuAction(b.action)) f.Error("action", "no menu operation \"" + b.action + "\"");
  if (b.action == kOpenPopup && b.popup.empty()) f.Error("popup", "OpenPopup names no popup");
}

namespace {

using M = UIMenuManager;

// Adapts a parameterless method of the menu to the table's signature by dropping the value.
// Operations on the menu's member screens need a lambda instead.
template <void (M::*Op)()>
void Call(M& m, int) {
  (m.*Op)();
}

// The lookup takes the first match, so a repeated name would hide the later entry. The flag at the
// end silences the button's own sound, so setting it on an operation without a click leaves the
// tap silent.
const std::array kActions = {
    MenuAction{"Setting", [](M& m, int) { m.settings.ButtonShowSetting(); }, true},
    MenuAction{"CloseSetting", [](M& m, int) { m.settings.ButtonCloseSetting(); }, true},
    MenuAction{"Music", [](M& m, int) { m.settings.ButtonMusic(); }, true},
    MenuAction{"OneHand", [](M& m, int) { m.settings.ChangeTypeControl1Hand(); }, true},
    MenuAction{"TwoHand", [](M& m, int) { m.settings.ChangeTypeControl2Hand(); }, true},
    MenuAction{"MenuLayout", [](M& m, int) { m.settings.ButtonSwitchLayout(); }, true},
    MenuAction{"FreeCoinPopup", [](M& m, int) { m.freeCoin.OpenPopupFreeCoin(); }, false},
    MenuAction{"FreeCoinVideo", [](M& m, int) { m.freeCoin.ClickButtonFreeCoin(); }, false},
    MenuAction{"CloseFreeCoin", [](M& m, int) { m.freeCoin.ClosePopupFreeCoin(); }, true},
    MenuAction{"RateStar", [](M& m, int stars) { m.rate.Rate_Star(stars); }, false},
    MenuAction{"CloseRate", [](M& m, int) { m.rate.ClosePopRate(); }, true},
    MenuAction{"CloseNoInternet", Call<&M::ClosePopupNoInternet>, true},
    MenuAction{"CloseQuit", [](M& m, int) { m.quit.ClosePopupQuit(); }, true},
    MenuAction{"QuitGame", [](M& m, int) { m.quit.ButtonQuitGame(); }, true},
    MenuAction{"CloseGift", Call<&M::ClosePanelFistGift>, false},
    MenuAction{"LikePage", Call<&M::ButtonClickLinkFB>, false},
    MenuAction{"SocialLogin", [](M& m, int) { m.social.OnFbClick(); }, true},
    MenuAction{"Login7Day", Call<&M::OpenLogin7Day>, true},
    MenuAction{"Shop", Call<&M::ButtonShowShop>, true},
    MenuAction{"Ranking", Call<&M::ShowPopupRanking>, false},
    MenuAction{"CloseRanking", Call<&M::ClosePopupRanking>, false},
    MenuAction{"StoryMode", Call<&M::ButtonShowStoryMode>, true},
    MenuAction{"QuickPlay", Call<&M::ButtonQuickPlayMode>, true},
    MenuAction{"TwoPlayer", Call<&M::ButtonOpenTwoPlayer>, true},
    MenuAction{"MultiplayMode", Call<&M::ButtonMultiplayMode>, true},
    MenuAction{"Survival", Call<&M::ButtonOpenSurvival>, true},
    MenuAction{"SurvivalMode", Call<&M::ButtonSurvivalMode>, true},
    MenuAction{"CloseSurvival", Call<&M::ButtonCloseSurvival>, true},
    MenuAction{"Collection", Call<&M::ButtonOpenCollection>, false},
    MenuAction{"ComingSoon", Call<&M::ButtonComingSoon>, true},
};

}  // namespace

const MenuAction* FindMenuAction(std::string_view name) {
  for (const MenuAction& a : kActions)
    if (a.name == name) return &a;
  return nullptr;
}

void MenuButton::Awake() {
  auto* button = gameObject().GetComponent<rd::Button>();
  if (button && (action == kOpenPopup || action == kClosePopup)) return ConnectPopup(*button);
  const MenuAction* found = FindMenuAction(action);
  if (!found || !button) return;
  if (found->ownClick) button->clickSound.clear();
  // The captured entry stays valid because kActions lives as long as the program. The value is
  // read at the click: RateStar with value 4 calls Rate_Star(4).
  button->onClick.AddListener(this, [found, this] {
    if (UIMenuManager* menu = UIMenuManager::Existing()) found->run(*menu, value);
  });
}

// The button keeps its own click for an opening; a closing plays the back click instead.
void MenuButton::ConnectPopup(rd::Button& button) {
  bool open = action == kOpenPopup;
  if (!open) button.clickSound.clear();
  button.onClick.AddListener(this, [open, this] {
    // Closing searches upwards from the button, so ClosePopup needs no popup name.
    MenuPopup* target = open ? MenuPopup::Named(world(), popup) : gameObject().GetComponentInParent<MenuPopup>();
    if (!target) return;
    if (open) target->Open();
    else target->Close();
  });
}

}  // namespace game
