#pragma once
// A rendered sound: mono samples in [-1, 1] at a fixed rate, looked up by name. A run with no
// sound card measures its clips instead of rendering them: nobody hears them, but every sound
// still lasts as long as it would.
#include <string>
#include <vector>

namespace rd {

struct AudioClip {
  std::string name;
  int sampleRate = 44100;
  std::vector<float> samples;
  bool loop = false;  // written to repeat seamlessly (music)
  size_t unrenderedFrames = 0;  // the length of a measured clip, which has no samples

  size_t frames() const { return samples.empty() ? unrenderedFrames : samples.size(); }
  double seconds() const { return sampleRate > 0 ? double(frames()) / sampleRate : 0.0; }
};

}  // namespace rd
