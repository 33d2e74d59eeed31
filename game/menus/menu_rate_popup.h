#pragma once
// The rating popup of the main menu's second start, one screen of it: five stars, the store page
// for full marks, then thanks and the popup closing by itself. Its scene objects are designer
// fields of the menu's component, under the names the prefab gives them.
#include <string>
#include <vector>

#include "engine/core/field_reader.h"
#include "engine/core/game_object.h"
#include "engine/core/scheduler.h"
#include "engine/core/sequence.h"
#include "engine/ui/image.h"

namespace game {

class UIMenuManager;

class MenuRatePopup {
 public:
  static constexpr float kThanksDelay = 2.f, kCloseDelay = 1.f;

  // owner: the menu, whose clock times the thanks and whose end cancels them.
  explicit MenuRatePopup(UIMenuManager& owner) : owner_(owner) {}
  MenuRatePopup(const MenuRatePopup&) = delete;
  MenuRatePopup& operator=(const MenuRatePopup&) = delete;

  static void Fields(MenuRatePopup& r, rd::FieldReader& f);

  rd::Handle<rd::GameObject> popupRate, contentPopRate;
  std::vector<rd::Handle<rd::Image>> _Star;
  std::string starOn = "icon_star_on", starOff = "icon_star_off";
  rd::Handle<rd::GameObject> Rate, Rate_success;
  bool closeRate = false;

  void ShowPopRateUs();
  // A second tap on the stars restarts the thanks, so the popup closes once, after the last tap.
  void Rate_Star(int index);
  void ClosePopRate();
  bool IsShown() const;

 private:
  rd::Sequence Thanks();

  UIMenuManager& owner_;
  rd::TaskId thanks_ = 0;
};

}  // namespace game
