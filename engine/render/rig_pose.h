#pragma once
// One pose of the preview figure: each joint's turn (degrees, added to its rest angle) and shift
// (in its parent's frame) away from the rest pose. The zero pose is the rest pose.
#include <array>

#include "engine/render/affine.h"
#include "engine/render/rig_skeleton.h"

namespace rd {

struct RigPose {
  std::array<float, kRigPartCount> degrees{};
  std::array<Vec2, kRigPartCount> offsets{};

  float& angle(RigPart p) { return degrees[size_t(p)]; }
  float angle(RigPart p) const { return degrees[size_t(p)]; }
  Vec2& offset(RigPart p) { return offsets[size_t(p)]; }
  Vec2 offset(RigPart p) const { return offsets[size_t(p)]; }
};

// Part by part straight blend; angles are not wrapped, so a swing of 270 degrees stays one.
RigPose Lerp(const RigPose& a, const RigPose& b, float t);

// Each bone's frame in figure space (feet at the origin, y up, facing +x).
using RigFrames = std::array<Affine, kRigPartCount>;
RigFrames SolvePose(const RigPose& pose);

}  // namespace rd
