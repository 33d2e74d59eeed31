// The menu's ways into the collection screen that shares its scene.
#include "game/menus/ui_character_manager.h"
#include "game/menus/ui_menu_manager.h"

namespace game {

void UIMenuManager::ButtonOpenCollection() {
  if (UICharacterManager* collection = UICharacterManager::Existing())
    collection->OpenPopupInfo();
  else
    ButtonComingSoon();
}

void UIMenuManager::ButtonOpenTwoPlayer() {
  UICharacterManager* collection = UICharacterManager::Existing();
  if (!collection) return ButtonComingSoon();
  ButtonShow2PlayerMode();
  collection->ButtonOpen2Player();
}

}  // namespace game
