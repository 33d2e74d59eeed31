// The quit question: the back key on the bare menu asks before the game closes, as players of a
// phone game expect, instead of doing nothing.
#include "engine/core/world.h"
#include "game/menus/animation_popup.h"
#include "game/menus/backkey_manager.h"
#include "game/menus/ui_menu_manager.h"

namespace game {

void UIMenuManager::ShowPopupQuit() {
  if (!popupQuit.live()) return;
  Click(false);
  OpenPanel(popupQuit.live(), contentPopupQuit.live(), AnimationPopup::kTime);
  BackKeyManager::Instance()->ChangeCurrentPopup(CurrentPopup::MenuQuit);
}

void UIMenuManager::ClosePopupQuit() {
  Click(true);
  ClosePanel(popupQuit.live(), contentPopupQuit.live(), AnimationPopup::kTime);
  BackKeyManager* keys = BackKeyManager::Instance();
  if (keys->currentPopup() == CurrentPopup::MenuQuit) keys->ChangeCurrentPopup(CurrentPopup::Menu);
}

// The profile is saved by the manager as the application quits.
void UIMenuManager::ButtonQuitGame() {
  Click(false);
  world().RequestQuit(0);
}

}  // namespace game
