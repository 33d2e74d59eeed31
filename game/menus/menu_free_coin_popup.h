#pragma once
// The free-coin popup of the main menu, one screen of it: a video pays kFreeCoinReward coins,
// which fly into the counter as the popup closes. The collection asks for it too, over its own
// canvas. Its scene objects are designer fields of the menu's component, under the names the
// prefab gives them.
#include "engine/core/field_reader.h"
#include "engine/core/game_object.h"

namespace game {

class UIMenuManager;

class MenuFreeCoinPopup {
 public:
  static constexpr int kFreeCoinReward = 2000;

  explicit MenuFreeCoinPopup(UIMenuManager& owner) : owner_(owner) {}
  MenuFreeCoinPopup(const MenuFreeCoinPopup&) = delete;
  MenuFreeCoinPopup& operator=(const MenuFreeCoinPopup&) = delete;

  static void Fields(MenuFreeCoinPopup& p, rd::FieldReader& f);

  rd::Handle<rd::GameObject> popupFreeCoin, contentPopupFreeCoin;

  void OpenPopupFreeCoin();
  void ClickButtonFreeCoin();
  void ClosePopupFreeCoin();

 private:
  UIMenuManager& owner_;
};

}  // namespace game
