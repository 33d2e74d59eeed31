#pragma once
// Small pieces several weapon families share:
//  - SetUpKnockBack: a weapon's knock-back field (`KnockBack` point force, `KnockBackTaille`
//    circle) given its strength and radius at start;
//  - ScalePulse: a move that grows or shrinks an object sets its scale as base × factor from a
//    base saved once, so a move started twice inside its window is undone by one Restore;
//  - LaserFollower: a beam shown at the weapon, turned, that follows the weapon while asked and
//    holds the weapon's rotation still for a number of steps, lifting only that freeze after.
#include "engine/core/math.h"
#include "engine/core/object.h"

namespace rd {
class CircleCollider;
class GameObject;
class PointForce;
class RigidBody;
class Transform;
}  // namespace rd

namespace game {

// Either part may be missing; a missing one is left alone.
void SetUpKnockBack(rd::PointForce* field, rd::CircleCollider* reach, float strength, float radius);

class ScalePulse {
 public:
  // Sets the object's scale to base × factor; the base is the scale it had when first set.
  void Set(rd::GameObject& o, float factor);
  // Back to the saved base, once; nothing when not set.
  void Restore();
  bool active() const { return target_.get() != nullptr; }

 private:
  rd::Handle<rd::GameObject> target_;
  rd::Vec2 base_{1, 1};
};

class LaserFollower {
 public:
  rd::Handle<rd::GameObject> laser;
  float turn = -90;  // degrees from the weapon's rotation to the beam's

  // Places the beam at the weapon, turned, and shows it (hidden first, so it starts over); the
  // weapon's body gets a rotation freeze for blockSteps steps.
  void Launch(const rd::Transform& weapon, rd::RigidBody* body, int blockSteps);
  // One physics step: the beam follows the weapon when `follow`; the freeze counts down and, as
  // it goes from 2 to 1, only the rotation freeze is lifted (other frozen axes stay).
  void Step(const rd::Transform& weapon, rd::RigidBody* body, bool follow);
  int blockLeft() const { return block_; }

 private:
  void Place(const rd::Transform& weapon);
  int block_ = 0;
  bool lifted_ = true;
};

}  // namespace game
