/*
 * Holds the boot screen until the profile is loaded and the minimum time has passed, then hands
 * over once. Update runs the start-up flow if one is hooked, and LoadScene chooses between the
 * menu and a preset tutorial fight.
 */
#include "game/core/splash.h"

#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/services/services.h"
#include "game/core/character_ids.h"
#include "game/core/manager.h"
#include "game/core/scene_names.h"

namespace game {

// Unscaled time keeps the wait in real seconds whatever the game's time scale.
void Splash::Start() { shownAt_ = world().time().unscaledTime; }

// The hand-over also waits for the manager's start: it loads the profile the choice depends on.
void Splash::Update() {
  if (handedOver_ || !Manager::database) return;
  if (world().time().unscaledTime - shownAt_ < kShowSeconds) return;
  // Set before the flow starts, so an Update during the flow cannot start it again.
  handedOver_ = true;
  if (!Manager::hooks.startupFlow) return LoadScene();
  // The flow may end after this object is gone; the handle then gives null and nothing is loaded.
  rd::Handle<Splash> self(this);
  Manager::hooks.startupFlow([self] {
    if (Splash* splash = self.live()) splash->LoadScene();
  });
}

void Splash::LoadScene() {
  Manager* manager = Manager::Existing();
  if (!manager || !Manager::database) return;
  if (Manager::database->isFirstTut) {
    world().LoadScene(kMenuScene);
    return;
  }
  rd::Services::Of(world()).prefs().SetInt("FirstRateCount", 0);
  world().LoadScene(kGamePlayScene);
  manager->isTryCharacter = true;
  manager->idTempCharacter = character_id::kRally;
  manager->isTryCharacter1 = true;
  manager->isTryWeapon = true;
  manager->idTempWeapon = kTutorialWeapon;
  manager->isTryPlayer1 = true;
  manager->idCurEnemyStory = character_id::kCopperclad;
  manager->gameMode = GameMode::QuickPlay;
  Manager::database->idWing1 = kTutorialWing;
  auto& hooks = Manager::hooks;
  if (hooks.setMatchWeapon) hooks.setMatchWeapon(1, kTutorialWeapon);
  if (hooks.setMatchAiLevel) hooks.setMatchAiLevel(kTutorialAiLevel);
  if (hooks.refreshLoadingSkins) hooks.refreshLoadingSkins();
}

}  // namespace game
