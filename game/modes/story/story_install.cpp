#include "game/modes/story/story_install.h"

#include "engine/core/registry.h"
#include "engine/core/world.h"
#include "game/modes/story/story_store.h"

namespace game {

void RegisterStoryTypes(rd::ComponentRegistry&) {}

void InstallStory(rd::World&) { InstallStoryHooks(); }

}  // namespace game
