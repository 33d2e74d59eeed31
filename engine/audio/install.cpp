/*
 * Opens a sound device unless silence is asked for, adds the audio system to the world and fills
 * it with the clips of the sound folder. A device that fails to open is logged and leaves the
 * system silent.
 */
#include "engine/core/assets_dir.h"
#include "engine/audio/install.h"

#include "engine/app/platform.h"
#include "engine/audio/audio.h"
#include "engine/audio/clip_folder.h"
#include "engine/audio/mixer_device.h"
#include "engine/core/log.h"
#include "engine/core/world.h"

namespace rd {

Audio& InstallAudio(World& world, const AudioOptions& options) {
  // A second call returns the system already there and ignores its options.
  if (Audio* existing = world.GetSystem<Audio>()) return *existing;
  std::unique_ptr<MixerDevice> device;
  if (!options.silent) {
    std::string error;
    device = MixerDevice::Open(options.sampleRate, &error);
    if (!device) rd::Log(rd::LogLevel::kWarning, "ragduel", "no sound (%s); playing silent", error.c_str());
  }
  Audio* audio = world.AddSystem<Audio>(world, std::move(device));
  std::string dir = options.soundDir.empty() ? rd::AssetsPath("sound") : options.soundDir;
  // Nobody hears a silent run: its clips are measured, so every sound still lasts as long as it
  // would, but never rendered.
  const ClipRendering rendering = audio->silent() ? ClipRendering::kLengthOnly : ClipRendering::kSamples;
  std::shared_ptr<const ClipFolder> folder = SharedClipFolder(dir, options.sampleRate, rendering);
  for (auto& e : folder->errors) rd::Log(rd::LogLevel::kWarning, "ragduel", "sound %s", e.c_str());
  // This pointer refers to one clip but shares ownership of the whole folder, so no samples are
  // copied and the folder lives as long as any world holds a clip.
  for (const AudioClip& clip : folder->clips) audio->AddClip(std::shared_ptr<const AudioClip>(folder, &clip));
  return *audio;
}

Audio& InstallAudio(World& world, const PlatformOptions& options) {
  AudioOptions audio;
  audio.silent = options.headless;
  return InstallAudio(world, audio);
}

}  // namespace rd
