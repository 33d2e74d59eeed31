#pragma once
// A button of the main menu named by what it does ("Setting", "QuickPlay", "RateStar" with the
// star count as value...), so the menu's layout stays in data. Operations that play a click of
// their own silence the button's; the others keep it.
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/behaviour.h"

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
  std::string action;
  int value = 0;

  void Awake() override;
};

}  // namespace game
