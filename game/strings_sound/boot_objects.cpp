#include "game/strings_sound/boot_objects.h"

#include "engine/core/world.h"
#include "game/strings_sound/resource_manager.h"
#include "game/strings_sound/sound_manager.h"

namespace game {

void BuildStringsSoundObjects(rd::World& world) {
  // A second boot (back to "Splash") finds the sound front still alive and leaves it be.
  SoundManager* existing = SoundManager::Existing();
  if (!existing || !existing->sourceBG.live()) CreateSoundManager(world);
  world.CreateObject("ResourceManager")->AddComponent<ResourceManager>();
}

}  // namespace game
