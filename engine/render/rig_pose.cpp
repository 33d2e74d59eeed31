/*
 * Blends two poses, and turns a pose into one frame per bone by chaining each bone's local
 * transform onto its parent's.
 */
#include "engine/render/rig_pose.h"

namespace rd {

RigPose Lerp(const RigPose& a, const RigPose& b, float t) {
  RigPose out;
  for (size_t i = 0; i < size_t(kRigPartCount); ++i) {
    out.degrees[i] = Lerp(a.degrees[i], b.degrees[i], t);
    out.offsets[i] = Lerp(a.offsets[i], b.offsets[i], t);
  }
  return out;
}

RigFrames SolvePose(const RigPose& pose) {
  RigFrames frames;
  // RigParts() lists parents before children, so the parent's frame is already solved when a child
  // multiplies by it.
  for (RigPart part : RigParts()) {
    const RigBone& bone = BoneOf(part);
    Affine local = Affine::Trs(bone.joint + pose.offset(part), (bone.restDegrees + pose.angle(part)) * kDegToRad, {1, 1});
    frames[size_t(part)] = part == RigPart::kRoot ? local : frames[size_t(bone.parent)] * local;
  }
  return frames;
}

}  // namespace rd
