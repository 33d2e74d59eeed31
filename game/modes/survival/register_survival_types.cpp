/*
 * Registers survival's component types by name and connects the mode to the world and to the
 * health bar's hooks. The hooks are static and capture nothing: each looks up its target when
 * called and does nothing if there is none.
 */
#include "game/modes/survival/register_survival_types.h"

#include "engine/core/registry.h"
#include "engine/core/world.h"
#include "game/duel/fighter_health_bar.h"
#include "game/modes/survival/ai_survival.h"
#include "game/modes/survival/content_map_survival.h"
#include "game/modes/survival/item_survival.h"
#include "game/modes/survival/map_survival_manager.h"
#include "game/modes/survival/survival_enemy_part.h"
#include "game/modes/survival/survival_panels.h"
#include "game/modes/survival/survival_stage.h"
#include "game/online/services_manager.h"

namespace game {

void RegisterSurvivalTypes(rd::ComponentRegistry& types) {
  types.Register<MapSurvivalManager>("MapSurvivalManager");
  types.Register<ContentMapSurvival>("ContentMapSurvival");
  types.Register<ItemSurvival>("ItemSurvival");
  types.Register<AISurvival>("AISurvival");
  types.Register<SurvivalEnemyPart>("SurvivalEnemyPart");
  types.Register<SurvivalPanels>("SurvivalPanels");
}

void InstallSurvival(rd::World& world) {
  // The check keeps a second install on the same world from adding a second stage.
  if (!world.GetSystem<SurvivalStage>()) world.AddSystem<SurvivalStage>(world);
  FighterHealthBar::survivalHooks.removeRoundEnemies = [] {
    if (MapSurvivalManager* run = MapSurvivalManager::Existing()) run->RemoveAllListCurrentAI();
  };
  // The ranking client posts only for a logged-in player.
  FighterHealthBar::survivalHooks.postBestScore = [](float best) {
    // The cast drops the fraction: a best of 12.9 is posted as 12.
    if (ServicesManager* services = ServicesManager::Existing()) services->PostPlayerScore(static_cast<int>(best));
  };
}

}  // namespace game
