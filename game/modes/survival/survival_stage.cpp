/*
 * Creates the survival run's objects from their prefab once the fight scene has loaded in survival
 * mode.
 */
#include "game/modes/survival/survival_stage.h"

#include <vector>

#include "engine/core/log.h"
#include "engine/core/prefab.h"
#include "engine/core/prefab_library.h"
#include "engine/core/world.h"
#include "game/core/manager.h"
#include "game/core/scene_names.h"

namespace game {

void SurvivalStage::OnSceneLoaded() {
  Manager* m = Manager::Existing();
  if (!m || m->gameMode != GameMode::Survival || world_.activeScene() != kGamePlayScene) return;
  std::vector<std::string> errors;
  std::shared_ptr<const rd::Prefab> run = rd::PrefabLibrary::Default().Load(kRunPrefab, &errors);
  // A prefab that fails to load leaves the scene without a run; each collected error is logged.
  if (!run) {
    for (const std::string& e : errors) rd::Log(rd::LogLevel::kError, "survival", "%s", e.c_str());
    return;
  }
  rd::Instantiate(world_, *run);
}

}  // namespace game
