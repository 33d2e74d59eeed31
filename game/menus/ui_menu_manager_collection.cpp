// The menu's ways into the collection screen that shares its scene.
#include "game/menus/ui_character_manager.h"
#include "game/menus/ui_menu_manager.h"

#include "engine/core/world.h"
#include "engine/services/services.h"
#include "engine/ui/label.h"
#include "game/core/game_parameter.h"
#include "game/strings_sound/resource_manager.h"

namespace game {

// Takes the menu's buttons into the collection screen's panels and back out of survival. Each way
// in looks the collection up first and falls back to the coming-soon toast when there is none; the
// close button then does nothing.
void UIMenuManager::ButtonOpenCollection() {
  if (UICharacterManager* collection = UICharacterManager::Existing())
    collection->OpenPopupInfo();
  else
    ButtonComingSoon();
}

void UIMenuManager::ButtonOpenTwoPlayer() {
  UICharacterManager* collection = UICharacterManager::Existing();
  // Checked before ButtonShow2PlayerMode, so its click and log line are not added to the toast's
  // own click.
  if (!collection) return ButtonComingSoon();
  ButtonShow2PlayerMode();
  collection->ButtonOpen2Player();
}

void UIMenuManager::ButtonOpenSurvival() {
  UICharacterManager* collection = UICharacterManager::Existing();
  if (!collection) return ButtonComingSoon();
  rd::GameObject* panel = world().Find("SelectSurvival", true);
  if (rd::GameObject* best = panel ? panel->Find("Best/Label") : nullptr)
    if (auto* label = best->GetComponent<rd::Label>()) {
      float stored = rd::Services::Of(world()).prefs().GetFloat(GameParameter::HighScore_Survival, 0);
      // The cast drops the fraction: a stored 12.7 shows as 12, and no stored score as 0.
      label->text = ResourceManager::GetString("survival_high_score", static_cast<int>(stored));
    }
  collection->ButtonOpenSurvivalMode();
}

void UIMenuManager::ButtonCloseSurvival() {
  if (UICharacterManager* collection = UICharacterManager::Existing()) collection->ButtonCloseSurvivalMode();
}

}  // namespace game
