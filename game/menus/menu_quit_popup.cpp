/*
 * Opens and closes the quit question through the owning menu, keeping the back-key state in step,
 * and passes a confirmed quit to the world.
 */
#include "game/menus/menu_quit_popup.h"

#include "engine/core/world.h"
#include "game/menus/animation_popup.h"
#include "game/menus/backkey_manager.h"
#include "game/menus/ui_menu_manager.h"

namespace game {

void MenuQuitPopup::Fields(MenuQuitPopup& p, rd::FieldReader& f) {
  f.Ref("popupQuit", &p.popupQuit).Ref("contentPopupQuit", &p.contentPopupQuit);
}

void MenuQuitPopup::ShowPopupQuit() {
  // Without the popup object the back-key state must not become MenuQuit, since nothing would be
  // on screen to close.
  if (!popupQuit.live()) return;
  owner_.Click(false);
  owner_.OpenPanel(popupQuit.live(), contentPopupQuit.live(), AnimationPopup::kTime);
  BackKeyManager::Instance()->ChangeCurrentPopup(CurrentPopup::MenuQuit);
}

void MenuQuitPopup::ClosePopupQuit() {
  owner_.Click(true);
  owner_.ClosePanel(popupQuit.live(), contentPopupQuit.live(), AnimationPopup::kTime);
  BackKeyManager* keys = BackKeyManager::Instance();
  // Leaves the state alone if something else has replaced MenuQuit meanwhile.
  if (keys->currentPopup() == CurrentPopup::MenuQuit) keys->ChangeCurrentPopup(CurrentPopup::Menu);
}

// The profile is saved by the manager as the application quits.
void MenuQuitPopup::ButtonQuitGame() {
  owner_.Click(false);
  owner_.world().RequestQuit(0);
}

}  // namespace game
