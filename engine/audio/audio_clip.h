#pragma once
// A rendered sound: mono samples in [-1, 1] at a fixed rate, looked up by name.
#include <string>
#include <vector>

namespace rd {

struct AudioClip {
  std::string name;
  int sampleRate = 44100;
  std::vector<float> samples;
  bool loop = false;  // written to repeat seamlessly (music)

  double seconds() const { return sampleRate > 0 ? double(samples.size()) / sampleRate : 0.0; }
};

}  // namespace rd
