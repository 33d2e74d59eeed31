#include "game/menus/menu_install.h"

#include <cstdio>

#include "engine/core/prefab.h"
#include "engine/core/prefab_library.h"
#include "engine/core/world.h"
#include "engine/render/sprite_atlas.h"
#include "engine/services/services.h"
#include "game/core/boot_scene.h"
#include "game/core/scene_names.h"
#include "game/duel/game_manager.h"
#include "game/menus/boot_screen.h"
#include "game/menus/loading_anim.h"

namespace game {

namespace {

constexpr const char* kMenuPrefab = "scenes/Menu1.json";
constexpr const char* kMenuIcons = "prefabs/ui/menu_icons.json";

void BuildMenu(rd::World& world) {
  std::vector<std::string> errors;
  auto prefab = rd::PrefabLibrary::Default().Load(kMenuPrefab, &errors);
  if (!prefab) {
    std::fprintf(stderr, "ragduel: the menu scene %s did not load:\n", kMenuPrefab);
    for (auto& e : errors) std::fprintf(stderr, "  %s\n", e.c_str());
    return;
  }
  rd::Instantiate(world, *prefab);
}

// The menu's own icons (counters, side buttons, popups) join the sprite atlas.
void LoadIcons(rd::World& world) {
  if (rd::SpriteAtlas::Global().Find("menu_coin")) return;
  std::vector<std::string> errors;
  if (!rd::SpriteAtlas::Global().LoadFile(rd::Services::Of(world).resources().FullPath(kMenuIcons), &errors))
    for (auto& e : errors) std::fprintf(stderr, "ragduel: %s\n", e.c_str());
}

}  // namespace

void InstallMainMenu(rd::World& world) {
  LoadIcons(world);
  world.RegisterScene(kMenuScene, BuildMenu);
  AddBootObjects(BuildBootScreen);
  if (!LoadingAnim::hooks.onSinglePlayClick)
    LoadingAnim::hooks.onSinglePlayClick = [] {
      if (GameManager* config = GameManager::instance.get()) config->OnSinglePlayClick();
    };
}

}  // namespace game
