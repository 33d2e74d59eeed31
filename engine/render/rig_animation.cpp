/*
 * Samples an animation by finding the keys on either side of a time and easing between their
 * poses, after wrapping the time if it loops.
 */
#include "engine/render/rig_animation.h"

#include <cmath>

#include "engine/render/rig_ease.h"

namespace rd {

namespace {

RigPose Between(const RigKey& a, const RigPose& b, float bTime, float t) {
  float span = bTime - a.time;
  return Lerp(a.pose, b, span > 0 ? EaseProgress(a.ease, (t - a.time) / span) : 1.f);
}

}  // namespace

RigPose RigAnimation::Sample(float t, bool loop) const {
  if (keys.empty()) return {};
  float period = std::max(length, duration());
  if (loop && period > 0) {
    t = std::fmod(t, period);
    if (t < 0) t += period;
  }
  if (t <= keys.front().time) return keys.front().pose;
  for (size_t i = 1; i < keys.size(); ++i)
    if (t < keys[i].time) return Between(keys[i - 1], keys[i].pose, keys[i].time, t);
  // With the last key at 1 s and a length of 1.5 s, t = 1.25 is half-way through the segment back
  // to the first key.
  if (loop && period > duration()) return Between(keys.back(), keys.front().pose, period, t);
  return keys.back().pose;
}

}  // namespace rd
