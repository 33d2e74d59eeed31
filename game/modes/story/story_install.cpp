/*
 * Connects the story mode to the engine: component types go into the registry, pictures into the
 * sprite atlas, and the store's functions into the manager's hooks. Installing does not build the
 * map; the world receives BuildStoryMap under the scene's name, and the prefab is loaded when that
 * function is called.
 */
#include "game/modes/story/story_install.h"

#include "engine/core/log.h"
#include "engine/core/prefab.h"
#include "engine/core/prefab_library.h"
#include "engine/core/registry.h"
#include "engine/core/world.h"
#include "engine/render/sprite_atlas.h"
#include "engine/services/services.h"
#include "game/core/scene_names.h"
#include "game/modes/story/story_popup.h"
#include "game/modes/story/story_store.h"
#include "game/modes/story/story_swipe.h"
#include "game/modes/story/ui_story_manager.h"

namespace game {

namespace {

constexpr const char* kStoryPrefab = "scenes/StoryMode.json";
constexpr const char* kStorySprites = "story/story_sprites.json";

void BuildStoryMap(rd::World& world) {
  std::vector<std::string> errors;
  auto prefab = rd::PrefabLibrary::Default().Load(kStoryPrefab, &errors);
  // Without a prefab there is nothing to instantiate, so the problems are logged and the world
  // stays as it is.
  if (!prefab) {
    rd::LogWithDetails(rd::LogLevel::kError, "ragduel", "the story scene " + std::string(kStoryPrefab) + " did not load:",
                       errors);
    return;
  }
  rd::Instantiate(world, *prefab);
}

// The map's backdrops and marks join the sprite atlas.
void LoadStorySprites(rd::World& world) {
  // The atlas is global, so a later install finds this sprite and does not load the sheet again.
  if (rd::SpriteAtlas::Global().Find("story_backdrop_1")) return;
  std::vector<std::string> errors;
  // A failed load is only a warning; InstallStory still registers the scene and the hooks.
  if (!rd::SpriteAtlas::Global().LoadFile(rd::Services::Of(world).resources().FullPath(kStorySprites), &errors))
    for (auto& e : errors) rd::Log(rd::LogLevel::kWarning, "ragduel", "%s", e.c_str());
}

}  // namespace

void RegisterStoryTypes(rd::ComponentRegistry& types) {
  types.Register<UIStoryManager>("UIStoryManager");
  types.Register<StoryPopup>("StoryPopup");
  types.Register<StorySwipe>("StorySwipe");
}

void InstallStory(rd::World& world) {
  LoadStorySprites(world);
  world.RegisterScene(kStoryScene, BuildStoryMap);
  InstallStoryHooks();
}

}  // namespace game
