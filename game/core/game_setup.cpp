#include "game/core/game_setup.h"

#include "engine/core/world.h"

namespace game {

bool InstallGame(rd::World& world) {
  for (const char* name : {"Splash", "Menu1", "StoryMode", "GamePlay"}) world.RegisterScene(name, [](rd::World&) {});
  return true;
}

}  // namespace game
