#pragma once
// How a preview figure looks: a sprite and a colour for each part.
#include <array>
#include <string>

#include "engine/core/math.h"
#include "engine/render/rig_skeleton.h"

namespace rd {

struct RigPartLook {
  std::string sprite;  // an atlas name; "" draws nothing
  Color color;         // multiplies the sprite's tinted shapes
};

struct RigSkin {
  std::string name;
  std::array<RigPartLook, kRigPartCount> parts;

  const RigPartLook& look(RigPart p) const { return parts[size_t(p)]; }
  RigPartLook& look(RigPart p) { return parts[size_t(p)]; }

  // Every part with its bone's default sprite, the front ones in color and the back ones in
  // backColor.
  static RigSkin Plain(std::string name, Color color, Color backColor);
  // What a figure wears when asked for a skin nobody defined: loud magenta, so it is noticed.
  static RigSkin Missing();
};

}  // namespace rd
