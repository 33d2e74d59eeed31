#pragma once
// Where notes are summed. A looping buffer wraps what runs past its end back to its start, so a
// note ringing over the loop point continues seamlessly on the next pass.
#include <cstddef>
#include <vector>

namespace rd {

struct MixBuffer {
  int sampleRate = 44100;
  std::vector<float> samples;
  bool wrap = false;

  void Add(size_t index, float value) {
    if (index < samples.size()) samples[index] += value;
    else if (wrap && !samples.empty()) samples[index % samples.size()] += value;
  }
};

}  // namespace rd
