#pragma once
// The preview figure's bones: the same proportions as a fighter's ragdoll, laid out so a figure
// stands with its feet on its object's position, facing +x. Each bone has a frame whose x axis
// runs along the bone; a joint sits at a point of its parent's frame and turns by its rest angle
// plus the pose's angle.
#include <array>
#include <optional>
#include <string_view>

#include "engine/core/math.h"

namespace rd {

enum class RigPart {
  kRoot,  // the hips; moving or turning it moves the whole figure
  kTorso,
  kHead,
  kUpperArmFront,
  kForearmFront,
  kHandFront,
  kUpperArmBack,
  kForearmBack,
  kHandBack,
  kThighFront,
  kFootFront,
  kThighBack,
  kFootBack,
};
constexpr int kRigPartCount = 13;

struct RigBone {
  std::string_view name;       // as data names it ("upperArmFront")
  RigPart parent;              // the root is its own parent
  Vec2 joint;                  // in the parent's frame
  float restDegrees;           // relative to the parent's frame
  Vec2 boxCenter;              // where the part's sprite sits, in its own frame
  Vec2 boxSize;                // the sprite is fitted to this box (x along the bone)
  std::string_view sprite;     // the sprite a skin uses unless it names another; "" draws nothing
  bool back;                   // the far limbs, shaded a little darker
};

const RigBone& BoneOf(RigPart part);
std::optional<RigPart> RigPartNamed(std::string_view name);
// Every part in parent-before-child order (the order poses are solved in).
const std::array<RigPart, kRigPartCount>& RigParts();
// Back to front; the wing goes before all of them.
const std::array<RigPart, kRigPartCount - 1>& RigDrawOrder();

// The torso point where a wing hangs, in the torso's frame.
constexpr Vec2 kRigWingAnchor{0.72f, -0.06f};
// Height of the crown of the head above the feet in the rest pose.
constexpr float kRigHeight = 2.3f;

}  // namespace rd
