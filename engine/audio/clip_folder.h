#pragma once
// Renders every recipe of a folder of recipe files (*.json, each an object of clip name to recipe),
// in file-name order so the result never depends on the file system.
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"

namespace rd {

struct ClipFolder {
  std::vector<AudioClip> clips;
  std::vector<std::string> errors;  // one line per unreadable file or bad recipe
};

ClipFolder RenderClipFolder(const std::string& dir, int sampleRate);

}  // namespace rd
