#pragma once
// The social panel of the main menu, one screen of it: the login button, or once logged in the
// player's name, flag and picture (the one saved on this device while offline). The first login
// pays its gems. Its scene objects are designer fields of the menu's component, under the names
// the prefab gives them.
#include "engine/core/field_reader.h"
#include "engine/core/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace game {

class UIMenuManager;

class MenuSocialPanel {
 public:
  static constexpr int kLoginGems = 50;

  explicit MenuSocialPanel(UIMenuManager& owner) : owner_(owner) {}
  MenuSocialPanel(const MenuSocialPanel&) = delete;
  MenuSocialPanel& operator=(const MenuSocialPanel&) = delete;

  static void Fields(MenuSocialPanel& s, rd::FieldReader& f);

  rd::Handle<rd::GameObject> buttonLoginFB, panelProfileFB;
  rd::Handle<rd::Image> avatarFB, flagFB;
  rd::Handle<rd::Label> nameFB;

  void InitFacebook();
  void OnFbClick();
  // The social login's logged-in notice, while the menu is up. The gems are paid for the login
  // that first stored "auto_login" = 1 only (firstLogin), not for every later profile notice.
  void OnSocialLoggedIn(bool firstLogin);
  // The login manager's notices reach the panel while the menu is enabled.
  void Listen();
  void StopListening();

 private:
  UIMenuManager& owner_;
};

}  // namespace game
