#pragma once
// The scythe ("Faux"): its special move opens a reaper field around the blade, wide at first and
// closing over 100 steps while it follows the blade, and turns its fighter into a ghost for 50
// steps (the scythe itself stays solid, so it still reaps). The field closes at zero: a circle
// never reopens past it. Ready again 370 steps after the move.
#include <string>

#include "engine/core/object.h"
#include "game/weapons/ghost_mode.h"
#include "game/weapons/weapon_shape.h"

namespace rd {
class CircleCollider;
class FieldReader;
class GameObject;
}  // namespace rd

namespace game {

class Scythe final : public WeaponBehaviour {
 public:
  static void Fields(Scythe& s, rd::FieldReader& f);

  static constexpr int kCooldown = 370;
  static constexpr int kFieldUntil = 270;  // the field closes while the cool-down is above this
  static constexpr int kGhostUntil = 320;  // the ghost ends as the cool-down reaches this
  static constexpr float kFieldRadius = 15, kFieldShrink = 0.16f;

  rd::Handle<rd::GameObject> ObjectEnvoi;  // the reaper field
  rd::Handle<rd::GameObject> fieldDrawing;  // drawn at the field's size
  std::string PowerAbility = "scythe_reap";

  float fieldRadius() const;
  bool ghosted() const { return ghost_.active(); }

  void Start() override;

 protected:
  void SpecialMove() override;
  void WeaponStep() override;

 private:
  void SetFieldRadius(float radius);
  void FollowBlade();
  GhostMode ghost_;
};

}  // namespace game
