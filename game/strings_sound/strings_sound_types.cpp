/*
 * Binds each behaviour of the module to the name prefabs use for it, in the registry it is given.
 */
#include "game/strings_sound/strings_sound_types.h"

#include "engine/core/registry.h"
#include "game/strings_sound/audio_control.h"
#include "game/strings_sound/match_volume.h"
#include "game/strings_sound/resource_manager.h"
#include "game/strings_sound/sound_manager.h"

namespace game {

void RegisterStringsSoundTypes(rd::ComponentRegistry& types) {
  types.Register<SoundManager>("SoundManager");
  types.Register<Sound>("Sound");
  types.Register<SoundMusic>("SoundMusic");
  types.Register<ResourceManager>("ResourceManager");
  types.Register<AudioControl>("AudioControl");
  // This key differs from the class name, and prefabs must use it exactly as spelled here.
  types.Register<ButtonSoundControl>("buttongSoundControl");
}

}  // namespace game
