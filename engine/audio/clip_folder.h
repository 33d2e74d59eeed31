#pragma once
// Renders every recipe of a folder of recipe files (*.json, each an object of clip name to recipe),
// in file-name order so the result never depends on the file system.
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/synth.h"

namespace rd {

struct ClipFolder {
  std::vector<AudioClip> clips;
  std::vector<std::string> errors;  // one line per unreadable file or bad recipe
};

ClipFolder RenderClipFolder(const std::string& dir, int sampleRate,
                            ClipRendering rendering = ClipRendering::kSamples);

// The same, made once per process for each folder, rate and rendering and shared by every world
// that asks (the simulator builds a world per match). Made again when a recipe file of the folder
// was added, removed or changed since.
std::shared_ptr<const ClipFolder> SharedClipFolder(const std::string& dir, int sampleRate, ClipRendering rendering);

}  // namespace rd
