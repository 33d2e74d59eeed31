#pragma once
// Paints a preview figure through a painter whose transform maps figure units (feet at the
// origin, y up, facing +x) to the target. The rig renderer uses it in the world; interface
// code and review sheets can call it directly.
#include <string_view>

#include "engine/render/painter.h"
#include "engine/render/rig_animation.h"
#include "engine/render/rig_pose.h"
#include "engine/render/rig_skin.h"

namespace rd {

class SpriteAtlas;

struct RigDrawOptions {
  std::string_view wing = {};     // sprite behind the torso; empty for none
  Color tint = {};                // multiplies every part's colour
  bool markMissing = false;       // a magenta mark over the head (an unknown animation)
  const SpriteAtlas* atlas = nullptr;  // null: the global atlas
  const RigHeldItem* held = nullptr;   // drawn under the front hand; null for none
};

void DrawRig(Painter& painter, const RigSkin& skin, const RigPose& pose, const RigDrawOptions& options = {});

}  // namespace rd
