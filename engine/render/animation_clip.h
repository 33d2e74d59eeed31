#pragma once
// A named keyframed animation of an object's position, scale, alpha and colour. Each track is
// a list of keys in time order, sampled linearly and held at its ends; empty tracks leave the
// property alone.
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace rd {

template <class T>
struct Key {
  float time;
  T value;
};

struct AnimationClip {
  std::string name;
  bool loop = false;
  std::vector<Key<Vec2>> position;  // local position
  std::vector<Key<Vec2>> scale;     // local scale
  std::vector<Key<float>> alpha;
  std::vector<Key<Color>> color;

  // The time of the last key of any track.
  float length() const;
};

template <class T>
T SampleTrack(const std::vector<Key<T>>& keys, float t) {
  if (t <= keys.front().time) return keys.front().value;
  for (size_t i = 1; i < keys.size(); ++i) {
    if (t < keys[i].time) {
      const Key<T>& a = keys[i - 1];
      const Key<T>& b = keys[i];
      float span = b.time - a.time;
      return Lerp(a.value, b.value, span > 0 ? (t - a.time) / span : 1.f);
    }
  }
  return keys.back().value;
}

}  // namespace rd
