#pragma once
// Makes this module's behaviours nameable in prefabs: SoundManager (sources by path, clip names),
// Sound and SoundMusic (source, VolumexD), ResourceManager (debugIsoCode), AudioControl and
// buttongSoundControl (sprOn, sprOff). Registers the engine's AudioSource as well.

namespace game {

void RegisterStringsSoundTypes();

}  // namespace game
