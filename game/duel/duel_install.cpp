#include "game/duel/duel_install.h"

#include <cstdio>

#include "engine/core/game_object.h"
#include "engine/core/prefab.h"
#include "engine/core/prefab_library.h"
#include "engine/core/registry.h"
#include "engine/core/world.h"
#include "game/arenas/hazards/arena_links.h"
#include "game/arenas/map_selection.h"
#include "game/core/boot_scene.h"
#include "game/core/manager.h"
#include "game/duel/barre.h"
#include "game/duel/game_manager.h"
#include "game/duel/register_duel_types.h"
#include "game/duel/register_round_types.h"

namespace game {

namespace {

constexpr const char* kGamePlayPrefab = "scenes/GamePlay.json";
constexpr float kNextMatchDelay = 3.5f;  // game seconds after the deciding round

void BuildGamePlay(rd::World& world) {
  std::vector<std::string> errors;
  auto prefab = rd::PrefabLibrary::Default().Load(kGamePlayPrefab, &errors);
  if (!prefab) {
    std::fprintf(stderr, "ragduel: the fight scene %s did not load:\n", kGamePlayPrefab);
    for (auto& e : errors) std::fprintf(stderr, "  %s\n", e.c_str());
    return;
  }
  rd::Instantiate(world, *prefab);
}

void BuildMatchConfiguration(rd::World& world) {
  if (GameManager::instance.live()) return;
  world.CreateObject("GameManager")->AddComponent<GameManager>();
}

}  // namespace

void InstallDuel(rd::World& world) {
  rd::ComponentRegistry& types = rd::ComponentRegistry::Global();
  RegisterDuelTypes(types);
  RegisterRoundTypes(types);
  AddBootObjects(BuildMatchConfiguration);
  world.RegisterScene("GamePlay", BuildGamePlay);
  // A hazard hurts the fighter whose part touched it: layer 11 is the red side, whose bar is the
  // one marked playerOne.
  ArenaLinks::Of(world).hurtFighter = [&world](int layer, float amount) {
    for (barre* bar : world.FindObjectsOfType<barre>())
      if (bar->playerOne == (layer == 11)) bar->TakeDamage(amount);
  };
  Manager::hooks.setMatchWeapon = [](int player, int weapon) {
    if (GameManager* config = GameManager::instance.get()) (player == 1 ? config->weaponB : config->weaponR) = weapon;
  };
  MapSelectionMenu::applyToConfiguration = [](int index) {
    if (GameManager* config = GameManager::instance.get()) config->OnSelectMap(index);
  };
  MapSelectionMenu::configurationArena = [] {
    GameManager* config = GameManager::instance.get();
    return config ? config->map : -1;
  };
  Manager::hooks.setMatchAiLevel = [](int level) {
    if (GameManager* config = GameManager::instance.get()) config->AiLevel = level;
  };
}

namespace {

// Until the end-of-match screens exist, a quick fight booted from the command line plays match
// after match: the next one starts a moment after one side takes its second round.
void PlayMatchAfterMatch() {
  if (Manager::hooks.showPopUpWinAfter) return;
  Manager::hooks.showPopUpWinAfter = [] {
    Manager* manager = Manager::Existing();
    if (!manager) return;
    manager->world().scheduler().After(manager, kNextMatchDelay, [] {
      if (Manager* m = Manager::Existing()) {
        m->ResetStory();     // a new match: its first round draws the opponent's wing and weapon again
        m->RandomIdEnemy();  // nobody picks the command line's opponent
        m->world().LoadScene("GamePlay");
      }
    });
  };
}

}  // namespace

void BootIntoQuickFight(const QuickFightOptions& options) {
  PlayMatchAfterMatch();
  Manager::hooks.startupFlow = [options](std::function<void()>) {
    Manager* manager = Manager::Existing();
    GameManager* config = GameManager::instance.get();
    if (!manager || !config) return;
    if (Manager::database) Manager::database->isFirstTut = true;
    manager->gameMode = options.twoPlayer ? GameMode::TwoPlayer : GameMode::QuickPlay;
    manager->RandomIdEnemy();
    config->OnePlayer = !options.twoPlayer;
    config->weaponB = options.weaponBlue;
    config->weaponR = options.weaponRed;
    config->map = options.arena;
    config->AiLevel = options.aiLevel;
    manager->world().LoadScene("GamePlay");
  };
}

}  // namespace game
