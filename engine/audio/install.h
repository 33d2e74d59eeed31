#pragma once
// Puts the audio system into a world with every clip of the sound folder rendered. Never fails:
// headless, or with no usable sound card, the system runs silent and every call still succeeds.
#include <string>
#include <vector>

namespace rd {

class Audio;
class ComponentRegistry;
class World;
struct PlatformOptions;

struct AudioOptions {
  bool silent = false;       // do not even try to open a sound card
  std::string soundDir;      // recipe files; empty: the assets' sound/ folder
  int sampleRate = 44100;
};

// Problems (unreadable recipes, no device) are written to stderr, not returned.
Audio& InstallAudio(World& world, const AudioOptions& options);
// Headless runs are silent; the sounds are the assets' sound/ folder.
Audio& InstallAudio(World& world, const PlatformOptions& options);

// Makes AudioSource nameable in prefabs. Run once per registry: at start-up for the global one.
void RegisterAudioTypes(ComponentRegistry& types);

}  // namespace rd
