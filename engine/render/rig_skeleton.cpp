/*
 * Holds the table of bones and the two orders it is walked in, parents first for solving and far
 * to near for drawing. The table is indexed by the number of a RigPart, so its rows must stay in
 * the order of the enum.
 */
#include "engine/render/rig_skeleton.h"

namespace rd {

namespace {

using P = RigPart;

// Lengths and thicknesses follow the fighter prefabs: torso 0.9 x 0.34, head 0.48 across,
// upper arm 0.42, forearm 0.38, hand 0.18, thigh 0.82, foot 0.3; hips 0.92 above the feet.
constexpr std::array<RigBone, kRigPartCount> kBones{{
    {"root", P::kRoot, {0, 0.92f}, 0, {0, 0}, {0, 0}, "", false},
    {"torso", P::kRoot, {0, 0}, 90, {0.45f, 0}, {0.9f, 0.34f}, "shape_capsule", false},
    {"head", P::kTorso, {1.13f, 0}, -90, {0, 0}, {0.48f, 0.48f}, "shape_circle", false},
    {"upperArmFront", P::kTorso, {0.8f, 0}, -168, {0.21f, 0}, {0.42f, 0.1f}, "shape_capsule", false},
    {"forearmFront", P::kUpperArmFront, {0.42f, 0}, 12, {0.19f, 0}, {0.38f, 0.09f}, "shape_capsule", false},
    {"handFront", P::kForearmFront, {0.38f, 0}, 0, {0, 0}, {0.18f, 0.18f}, "shape_circle", false},
    {"upperArmBack", P::kTorso, {0.8f, 0}, 168, {0.21f, 0}, {0.42f, 0.1f}, "shape_capsule", true},
    {"forearmBack", P::kUpperArmBack, {0.42f, 0}, 12, {0.19f, 0}, {0.38f, 0.09f}, "shape_capsule", true},
    {"handBack", P::kForearmBack, {0.38f, 0}, 0, {0, 0}, {0.16f, 0.16f}, "shape_circle", true},
    {"thighFront", P::kRoot, {0, 0}, -84, {0.41f, 0}, {0.82f, 0.12f}, "shape_capsule", false},
    {"footFront", P::kThighFront, {0.82f, 0}, 84, {0.08f, -0.05f}, {0.3f, 0.1f}, "shape_capsule", false},
    {"thighBack", P::kRoot, {0, 0}, -96, {0.41f, 0}, {0.82f, 0.12f}, "shape_capsule", true},
    {"footBack", P::kThighBack, {0.82f, 0}, 96, {0.08f, -0.05f}, {0.3f, 0.1f}, "shape_capsule", true},
}};

}  // namespace

// Rest angles add up along the chain: the front thigh at -84 and its foot at 84 leave the foot
// level. The foot's joint is at 0.92 - 0.82 * sin(84°), about 0.10, and its box reaches 0.10 below
// that, so the sole is at about 0.
const RigBone& BoneOf(RigPart part) { return kBones[size_t(part)]; }

// The match is exact, case included, and the row number becomes the part.
std::optional<RigPart> RigPartNamed(std::string_view name) {
  for (size_t i = 0; i < kBones.size(); ++i)
    if (kBones[i].name == name) return RigPart(i);
  return std::nullopt;
}

const std::array<RigPart, kRigPartCount>& RigParts() {
  static constexpr std::array<RigPart, kRigPartCount> parts{
      P::kRoot,         P::kTorso,      P::kHead,        P::kUpperArmFront, P::kForearmFront,
      P::kHandFront,    P::kUpperArmBack, P::kForearmBack, P::kHandBack,    P::kThighFront,
      P::kFootFront,    P::kThighBack,  P::kFootBack};
  return parts;
}

// The root has no sprite and is left out, hence one entry fewer. The near arm comes last so that
// it covers the torso and the near leg.
const std::array<RigPart, kRigPartCount - 1>& RigDrawOrder() {
  static constexpr std::array<RigPart, kRigPartCount - 1> order{
      P::kUpperArmBack, P::kForearmBack, P::kHandBack,     P::kThighBack,    P::kFootBack,
      P::kTorso,        P::kHead,        P::kThighFront,   P::kFootFront,    P::kUpperArmFront,
      P::kForearmFront, P::kHandFront};
  return order;
}

}  // namespace rd
