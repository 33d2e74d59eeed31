#pragma once
// The effects' sounds: the scene's "SoundEffect" source unless an effect names its own.
#include <string>

#include "engine/core/object.h"

namespace rd {
class AudioSource;
class World;
}  // namespace rd

namespace game {

rd::Handle<rd::AudioSource> EffectSource(rd::World& world);
// Plays the clip once at the volume; nothing without a source or a clip.
void PlayEffectSound(rd::AudioSource* source, const std::string& clip, float volume = 1);

}  // namespace game
