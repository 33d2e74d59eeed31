/*
 * Registers the AudioSource component with the given type registry under the name "AudioSource".
 */
#include "engine/audio/audio_source.h"
#include "engine/audio/install.h"
#include "engine/core/registry.h"

namespace rd {

void RegisterAudioTypes(ComponentRegistry& types) { types.Register<AudioSource>("AudioSource"); }

}  // namespace rd
