#pragma once
// The settings popup of the main menu, one screen of it: the music switch (showing what a tap
// does), the one- or two-handed control markers and the compact-layout switch. The popup itself
// is declared in data (MenuPopup: its state, back key and analytics lines). Its scene objects
// are designer fields of the menu's component, under the names the prefab gives them.
#include <string>

#include "engine/core/field_reader.h"
#include "engine/core/game_object.h"
#include "engine/ui/image.h"

namespace game {

class UIMenuManager;

class MenuSettings {
 public:
  explicit MenuSettings(UIMenuManager& owner) : owner_(owner) {}
  MenuSettings(const MenuSettings&) = delete;
  MenuSettings& operator=(const MenuSettings&) = delete;

  static void Fields(MenuSettings& s, rd::FieldReader& f);

  rd::Handle<rd::Image> buttonMusic;
  std::string musicOn = "icon_music_on", musicOff = "icon_music_off";
  rd::Handle<rd::GameObject> button1HandSelected, button2HandSelected;
  rd::Handle<rd::GameObject> layoutCompactSelected;  // the mark of the compact layout
  rd::Handle<rd::GameObject> popupSetting, contentPopupSetting;

  void ButtonShowSetting();
  void ButtonCloseSetting();
  void ButtonMusic();
  void ChangeTypeControl1Hand() { SetControl(true); }
  void ChangeTypeControl2Hand() { SetControl(false); }
  // Switches between the classic mode row and the compact two-fighter layout (stored).
  void ButtonSwitchLayout();
  // Shows the stored settings: music, controls, layout.
  void Refresh();

 private:
  void SetMuted(bool muted);
  void SetControl(bool oneHand);
  void RefreshMusicButton();
  void RefreshControlMarkers();
  void RefreshLayoutMarker();

  UIMenuManager& owner_;
};

}  // namespace game
