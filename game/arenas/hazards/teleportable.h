#pragma once
// Marks an object a portal moves whole (a ball, a thrown weapon), rather than as a fighter's part.
#include "engine/core/behaviour.h"

namespace rd {
class FieldReader;
}

namespace game {

class teleportable final : public rd::Behaviour {
 public:
  static void Fields(teleportable&, rd::FieldReader&) {}
};

// A foot that a portal lifts off the ground it stood on. The duel's foot implements it, so the
// portal, below the duel, can tell a teleported foot it no longer stands anywhere.
class PortalFoot {
 public:
  virtual ~PortalFoot() = default;
  virtual void LeaveGround() = 0;
};

}  // namespace game
