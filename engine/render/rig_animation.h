#pragma once
// A named keyframed animation of the preview figure. Each key holds a whole pose; the segment
// from a key to the next follows that key's easing curve. Looping animations run for `length`
// seconds (the last key's time unless data gives more, in which case the figure eases from the
// last key back to the first over the extra time).
#include <string>
#include <vector>

#include "engine/core/tween.h"
#include "engine/render/rig_pose.h"

namespace rd {

struct RigKey {
  float time = 0;
  RigPose pose;
  Ease ease = Ease::kInOutSine;
};

// A sprite the figure holds in its front hand while the animation plays (a weapon). It is turned
// by `degrees` from the hand's frame (x along the forearm; 0 keeps the sprite's own y axis across
// the forearm), then moved by `offset` along its own turned axes (so [0, 0.3] slides an upright
// blade up through the fist), and scaled so its longest side is `length` figure units.
struct RigHeldItem {
  std::string sprite;  // "" holds nothing
  Vec2 offset;
  float degrees = 0;
  float length = 1;
};

// What a figure does once an animation played without looping has ended.
enum class RigEnd { kHold, kIdle };

struct RigAnimation {
  std::string name;
  std::vector<RigKey> keys;  // at least one, in time order
  float length = 0;          // the loop's period; at least the last key's time
  RigEnd end = RigEnd::kHold;
  RigHeldItem held;

  // The pose t seconds in. Looping wraps t into [0, length); otherwise times past the last key
  // hold the last pose, and times before the first key hold the first.
  RigPose Sample(float t, bool loop) const;
  // Played once, the animation is over at its last key.
  float duration() const { return keys.empty() ? 0 : keys.back().time; }
};

}  // namespace rd
