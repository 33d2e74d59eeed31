/*
 * Takes a clip's length from each track's last key, which is its latest because keys are in time
 * order.
 */
#include "engine/render/animation_clip.h"

#include <algorithm>

namespace rd {

namespace {

template <class T>
float LastKey(const std::vector<Key<T>>& keys) {
  return keys.empty() ? 0.f : keys.back().time;
}

}  // namespace

float AnimationClip::length() const {
  return std::max({LastKey(position), LastKey(scale), LastKey(alpha), LastKey(color)});
}

}  // namespace rd
