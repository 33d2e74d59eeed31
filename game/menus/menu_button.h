#pragma once
// A button of the main menu named by what it does ("Setting", "QuickPlay", "RateStar" with the
// star count as value...), so the menu's layout stays in data. Operations that play a click of
// their own silence the button's; the others keep it. "OpenPopup" opens the data popup (MenuPopup)
// whose object is named by `popup`, in any scene; "ClosePopup" closes the one the button sits in.
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/behaviour.h"
#include "engine/core/field_reader.h"

namespace rd {
class Button;
}

namespace game {

class UIMenuManager;

struct MenuAction {
  std::string_view name;
  std::function<void(UIMenuManager&, int value)> run;
  bool ownClick;  // the operation plays its own click
};

const MenuAction* FindMenuAction(std::string_view name);

class MenuButton final : public rd::Behaviour {
 public:
  static void Fields(MenuButton& b, rd::FieldReader& f);  // its designer fields
  std::string action;
  int value = 0;
  std::string popup;  // OpenPopup: the popup's object name

  static constexpr std::string_view kOpenPopup = "OpenPopup", kClosePopup = "ClosePopup";

  void Awake() override;

 private:
  void ConnectPopup(rd::Button& button);
};

}  // namespace game
