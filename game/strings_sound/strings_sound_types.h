#pragma once
// This module's behaviours as prefabs name them: SoundManager, Sound, SoundMusic, ResourceManager,
// AudioControl and ButtonSoundControl. Run once per registry: at start-up for the global one.
namespace rd {
class ComponentRegistry;
}

namespace game {

void RegisterStringsSoundTypes(rd::ComponentRegistry& types);

}  // namespace game
