/*
 * Handles the switches of the settings popup. A tap changes the value where it lives
 * (SoundManager, GameParameter or CompactView), refreshes the matching marker, then plays the
 * click and logs. No copy of a setting is held here, so Refresh can redraw the markers at any
 * time. Opening and closing are handed to the MenuPopup on the popupSetting object.
 */
#include "game/menus/menu_settings.h"

#include "engine/core/world.h"
#include "game/core/game_parameter.h"
#include "game/menus/compact_view.h"
#include "game/menus/menu_popup.h"
#include "game/menus/ui_menu_manager.h"
#include "game/strings_sound/sound_manager.h"

namespace game {

namespace {

// One null covers both a dead handle and an object without a MenuPopup.
MenuPopup* SettingsPopupOn(const rd::Handle<rd::GameObject>& root) {
  rd::GameObject* o = root.live();
  return o ? o->GetComponent<MenuPopup>() : nullptr;
}

}  // namespace

void MenuSettings::Fields(MenuSettings& s, rd::FieldReader& f) {
  f.Ref("buttonMusic", &s.buttonMusic)
      .String("musicOn", &s.musicOn)
      .String("musicOff", &s.musicOff)
      .Ref("button1HandSelected", &s.button1HandSelected)
      .Ref("button2HandSelected", &s.button2HandSelected)
      .Ref("layoutCompactSelected", &s.layoutCompactSelected)
      .Ref("popupSetting", &s.popupSetting)
      .Ref("contentPopupSetting", &s.contentPopupSetting);
}

void MenuSettings::ButtonShowSetting() {
  owner_.Click(false);
  if (MenuPopup* popup = SettingsPopupOn(popupSetting)) popup->Open();
}

void MenuSettings::ButtonCloseSetting() {
  // No Click here, because MenuPopup::Close plays the back click.
  if (MenuPopup* popup = SettingsPopupOn(popupSetting)) popup->Close();
}

void MenuSettings::ButtonMusic() { SetMuted(!SoundManager::IsMuted()); }

void MenuSettings::SetMuted(bool muted) {
  SoundManager::SetMuted(muted);
  // Must follow the change, since it reads the mute state back from SoundManager.
  RefreshMusicButton();
  owner_.Click(false);
  owner_.Log("click", "change_setting_sound");
}

void MenuSettings::SetControl(bool oneHand) {
  GameParameter::controlVersion = oneHand ? ControlVersion::OneHand : ControlVersion::TwoHand;
  RefreshControlMarkers();
  owner_.Click(false);
  owner_.Log("click", "change_control)");
}

void MenuSettings::ButtonSwitchLayout() {
  CompactView* compact = CompactView::Existing();
  // Without a compact view there is nothing to switch, so the tap gives no click and no log line.
  if (!compact) return;
  compact->SetCompact(!compact->compact());
  RefreshLayoutMarker();
  owner_.Click(false);
  owner_.Log("click", "change_menu_layout");
}

void MenuSettings::Refresh() {
  RefreshMusicButton();
  RefreshControlMarkers();
  RefreshLayoutMarker();
}

// The switch shows what a tap does: musicOn while the music is off.
void MenuSettings::RefreshMusicButton() {
  if (rd::Image* button = buttonMusic.live()) button->sprite = SoundManager::IsMuted() ? musicOn : musicOff;
}

// Reads the stored choice rather than the live view, so no CompactView has to exist.
void MenuSettings::RefreshLayoutMarker() { UIMenuManager::Show(layoutCompactSelected, CompactView::StoredCompact(owner_.world())); }

void MenuSettings::RefreshControlMarkers() {
  ControlVersion v = GameParameter::controlVersion;
  // Any other control version leaves both markers as they are.
  if (v != ControlVersion::OneHand && v != ControlVersion::TwoHand) return;
  UIMenuManager::Show(button1HandSelected, v == ControlVersion::OneHand);
  UIMenuManager::Show(button2HandSelected, v == ControlVersion::TwoHand);
}

}  // namespace game
