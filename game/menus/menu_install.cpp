/*
 * Prepares the main menu by loading its icons, registering the function that builds its scene and
 * adding the boot screen's builder. The prefab is loaded inside BuildMenu, so an error in it shows
 * up when the scene is built.
 */
#include "game/menus/menu_install.h"

#include "engine/core/log.h"
#include "engine/core/prefab.h"
#include "engine/core/prefab_library.h"
#include "engine/core/world.h"
#include "engine/render/sprite_atlas.h"
#include "engine/services/services.h"
#include "game/core/boot_scene.h"
#include "game/core/scene_names.h"
#include "game/menus/boot_screen.h"

namespace game {

namespace {

constexpr const char* kMenuPrefab = "scenes/Menu1.json";
constexpr const char* kMenuIcons = "prefabs/ui/menu_icons.json";

void BuildMenu(rd::World& world) {
  std::vector<std::string> errors;
  auto prefab = rd::PrefabLibrary::Default().Load(kMenuPrefab, &errors);
  // A prefab that fails to load leaves the scene without its menu, with the collected errors in
  // the log.
  if (!prefab) {
    rd::LogWithDetails(rd::LogLevel::kError, "ragduel",
                       "the menu scene " + std::string(kMenuPrefab) + " did not load:", errors);
    return;
  }
  rd::Instantiate(world, *prefab);
}

// The menu's own icons (counters, side buttons, popups) join the sprite atlas.
void LoadIcons(rd::World& world) {
  // One icon stands for the whole file: once menu_coin is in the atlas, a second install skips the
  // load.
  if (rd::SpriteAtlas::Global().Find("menu_coin")) return;
  std::vector<std::string> errors;
  if (!rd::SpriteAtlas::Global().LoadFile(rd::Services::Of(world).resources().FullPath(kMenuIcons), &errors))
    for (auto& e : errors) rd::Log(rd::LogLevel::kWarning, "ragduel", "%s", e.c_str());
}

}  // namespace

void InstallMainMenu(rd::World& world) {
  LoadIcons(world);
  world.RegisterScene(kMenuScene, BuildMenu);
  AddBootObjects(BuildBootScreen);
}

}  // namespace game
