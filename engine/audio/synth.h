#pragma once
// Our sound generator: turns a recipe (JSON) into a clip. A recipe sums one-off layers (a tone or
// a noise burst with its own start and length) and tracks (a sequence of notes played by one
// instrument at the recipe's tempo), then scales the mix to its peak level. The same recipe always
// renders the same samples.
//
//   { "peak": 0.8, "loop": true, "tempo": 120, "beats": 16,
//     "layers": [ { "wave": "sine", "note": "A5", "duration": 0.05, "bend": -12, ... } ],
//     "tracks": [ { "instrument": { "wave": "saw", "lowpass": 900 }, "step": 0.5,
//                   "notes": "A2 - A2 . | C3 - G2 .", "repeat": 2 } ] }
#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/audio/audio_clip.h"

namespace rd {

// kLengthOnly reads and checks the recipe and measures the clip, but makes no samples.
enum class ClipRendering { kSamples, kLengthOnly };

std::optional<AudioClip> RenderRecipe(const std::string& name, const nlohmann::json& recipe, int sampleRate,
                                      std::string* error, ClipRendering rendering = ClipRendering::kSamples);

}  // namespace rd
