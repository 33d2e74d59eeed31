#pragma once
// A token that switches off every collider under a root (a fighter for a teleport, a weapon for a
// pass-through) and is sure to switch them back on: when asked, or when the object holding it is
// hidden or destroyed half-way through. It brings back only the colliders it switched off, so a
// part something else had turned off stays off. The wand's teleport, the knife and the electric
// effect use it; it lives on the owner's object:
//
//   ColliderSwitchOff& token = ColliderSwitchOff::On(gameObject());
//   token.SwitchOff(fighterRoot);
//   MoveBodies(fighterRoot, offset);
//   ... a step or more later ...
//   token.SwitchBackOn();
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"

namespace rd {
class Collider;
class GameObject;
}  // namespace rd

namespace game {

class ColliderSwitchOff final : public rd::Component {
 public:
  // The owner's token, added the first time.
  static ColliderSwitchOff& On(rd::GameObject& owner);

  // Switches off the root's colliders that are on; may be called for several roots.
  void SwitchOff(rd::GameObject& root);
  // Switches back on, once, every collider it switched off that still exists.
  void SwitchBackOn();
  bool holding() const { return !off_.empty(); }

  void OnDisable() override { SwitchBackOn(); }
  void OnDestroy() override { SwitchBackOn(); }

 private:
  std::vector<rd::Handle<rd::Collider>> off_;
};

// Moves every rigid body under the root (and the root's own) by the offset, keeping their
// velocities: a teleport of a whole ragdoll without stretching its joints.
void MoveBodies(rd::GameObject& root, rd::Vec2 offset);

}  // namespace game
