#include "game/duel/duel_install.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/prefab.h"
#include "engine/core/prefab_library.h"
#include "engine/core/world.h"
#include "game/arenas/arena_table.h"
#include "game/arenas/hazards/arena_links.h"
#include "game/arenas/map_selection.h"
#include "game/core/boot_scene.h"
#include "game/core/layer.h"
#include "game/core/manager.h"
#include "game/core/scene_names.h"
#include "game/duel/fighter_health_bar.h"
#include "game/duel/game_manager.h"

namespace game {

namespace {

constexpr const char* kGamePlayPrefab = "scenes/GamePlay.json";
constexpr float kNextMatchDelay = 3.5f;  // game seconds after the deciding round

void BuildGamePlay(rd::World& world) {
  std::vector<std::string> errors;
  auto prefab = rd::PrefabLibrary::Default().Load(kGamePlayPrefab, &errors);
  if (!prefab) {
    rd::LogWithDetails(rd::LogLevel::kError, "ragduel",
                       "the fight scene " + std::string(kGamePlayPrefab) + " did not load:", errors);
    return;
  }
  rd::Instantiate(world, *prefab);
}

void BuildMatchConfiguration(rd::World& world) {
  if (GameManager::Existing()) return;
  world.CreateObject("GameManager")->AddComponent<GameManager>();
}

}  // namespace

void InstallDuel(rd::World& world) {
  AddBootObjects(BuildMatchConfiguration);
  world.RegisterScene(kGamePlayScene, BuildGamePlay);
  // A hazard hurts the fighter whose part touched it: the red side's bar is the one marked
  // playerOne.
  ArenaLinks::Of(world).hurtFighter = [&world](int layer, float amount) {
    for (FighterHealthBar* bar : world.FindObjectsOfType<FighterHealthBar>())
      if (bar->playerOne == (layer == LayerNumber(Layer::RedFighter))) bar->TakeDamage(amount);
  };
  Manager::hooks.setMatchWeapon = [](int player, int weapon) {
    if (GameManager* config = GameManager::Existing()) (player == 1 ? config->weaponB : config->weaponR) = weapon;
  };
  Manager::hooks.setMatchAiLevel = [](int level) {
    if (GameManager* config = GameManager::Existing()) config->AiLevel = level;
  };
}

namespace {

// A quick fight booted from the command line without the end-of-match screens (no interface
// bound) plays match after match: the next one starts a moment after one side takes its second
// round.
void PlayMatchAfterMatch() {
  Manager::hooks.noEndScreen = [] {
    Manager* manager = Manager::Existing();
    if (!manager) return;
    manager->world().scheduler().After(manager, kNextMatchDelay, [] {
      if (Manager* m = Manager::Existing()) {
        m->ResetStory();     // a new match: its first round draws the opponent's wing and weapon again
        m->RandomIdEnemy();  // nobody picks the command line's opponent
        m->world().LoadScene(kGamePlayScene);
      }
    });
  };
}

}  // namespace

void BootIntoQuickFight(const QuickFightOptions& options) {
  PlayMatchAfterMatch();
  Manager::hooks.startupFlow = [options](std::function<void()>) {
    Manager* manager = Manager::Existing();
    GameManager* config = GameManager::Existing();
    if (!manager || !config) return;
    if (Manager::database) Manager::database->isFirstTut = true;
    // The survival arena holds a survival run: waves, not a duel.
    const bool survival = options.arena == kSurvivalArena && !options.twoPlayer;
    manager->gameMode = survival ? GameMode::Survival : options.twoPlayer ? GameMode::TwoPlayer : GameMode::QuickPlay;
    manager->RandomIdEnemy();
    config->OnePlayer = !options.twoPlayer;
    config->Survival = survival;
    config->weaponB = options.weaponBlue;
    config->weaponR = options.weaponRed;
    config->map = options.arena.value_or(kRandomArenaCode);
    config->AiLevel = options.aiLevel;
    manager->world().LoadScene(kGamePlayScene);
  };
}

}  // namespace game
