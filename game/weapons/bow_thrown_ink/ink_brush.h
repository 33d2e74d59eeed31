#pragma once
// The ink brush, held in both hands (one copy in each, each with its own blob): swung with the
// stick, its special move flings an ink blob along the aim from the brush tip, 225 steps before
// the next (the aim holds still for the first 75 of them). The blob decides what the ink becomes
// (ink_blob.h); the brush carries the tether that ties it to what the blob grabbed.
#include <string>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "game/weapons/weapon_shape.h"

namespace rd {
class DistanceJoint;
class FieldReader;
class GameObject;
class RigidBody;
}  // namespace rd

namespace game {

class InkBlob;

class InkBrush final : public WeaponBehaviour {
 public:
  static void Fields(InkBrush& b, rd::FieldReader& f);

  static constexpr int kThrowCooldown = 225, kAimHeldSteps = 75;
  static constexpr float kThrowImpulse = 140, kThrowVolume = 0.5f;
  static constexpr int kBrushNumber = 30;

  rd::Handle<rd::GameObject> blobObject;        // the blob
  rd::Handle<rd::GameObject> brushTip;  // the brush tip: where ink leaves and the tether holds
  rd::Handle<rd::DistanceJoint> tether;    // own distance joint, off until the blob grabs
  std::string PowerAbility = "ink_throw";

  InkBlob* Blob() const;
  // Ties the brush tip to `body` at the world point `at` (to the world there when body is null).
  void Tether(rd::RigidBody* body, rd::Vec2 at);
  void ReleaseTether();
  void PlaySound(const std::string& clip) { PlayClip(clip); }

  void Awake() override;
  void Start() override;

 protected:
  void SpecialMove() override;
};

}  // namespace game
