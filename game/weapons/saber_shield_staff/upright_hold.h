#pragma once
// Holds a fighter upright during a charge: the rotation of a few bodies (arm, forearm, torso, the
// weapon) is frozen while the charge runs and released after it. Only the freeze this hold added is
// lifted, and only once, so a fighter still held by the countdown, a stun or another weapon's
// freeze keeps it.
#include <vector>

#include "engine/core/object.h"

namespace rd {
class RigidBody;
}

namespace game {

class UprightHold {
 public:
  // Freezes the rotation of each body that is not frozen yet; a missing body is skipped.
  void Hold(std::initializer_list<rd::RigidBody*> bodies);
  // Lifts the rotation freeze this hold set; nothing when it holds nothing.
  void Release();
  bool holding() const { return !held_.empty(); }

 private:
  std::vector<rd::Handle<rd::RigidBody>> held_;
};

}  // namespace game
