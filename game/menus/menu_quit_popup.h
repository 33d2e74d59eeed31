#pragma once
// The quit question of the main menu, one screen of it: the back key on the bare menu asks before
// the game closes, as players of a phone game expect, instead of doing nothing. Its scene objects
// are designer fields of the menu's component, under the names the prefab gives them.
#include "engine/core/field_reader.h"
#include "engine/core/game_object.h"

namespace game {

class UIMenuManager;

class MenuQuitPopup {
 public:
  explicit MenuQuitPopup(UIMenuManager& owner) : owner_(owner) {}
  MenuQuitPopup(const MenuQuitPopup&) = delete;
  MenuQuitPopup& operator=(const MenuQuitPopup&) = delete;

  static void Fields(MenuQuitPopup& p, rd::FieldReader& f);

  rd::Handle<rd::GameObject> popupQuit, contentPopupQuit;

  void ShowPopupQuit();
  void ClosePopupQuit();
  void ButtonQuitGame();

 private:
  UIMenuManager& owner_;
};

}  // namespace game
