#pragma once
// The knife's slash ("teleportKnife"): for 14 steps after it is thrown its thrower cannot be
// touched (every collider under the fighter switched off through a token, which puts back only
// what it switched off, also when the slash is hidden or destroyed half-way); at step 8 the
// whole fighter is carried past the slash by half the way it came, and from step 15 it gets its
// colliders back, lands with the slash's set velocity and the slash is hidden.
#include "engine/core/behaviour.h"
#include "engine/core/math.h"
#include "engine/core/object.h"

namespace rd {
class FieldReader;
class GameObject;
class RigidBody;
}  // namespace rd

namespace game {

class TeleportKnife final : public rd::Behaviour {
 public:
  static void Fields(TeleportKnife& t, rd::FieldReader& f);

  static constexpr int kTeleportStep = 8, kRestoreStep = 15;

  rd::Handle<rd::RigidBody> Corps;              // the thrower's torso
  rd::Handle<rd::GameObject> PointToChange;     // the thrower's root
  rd::Vec2 DistanceToTeleport;
  float xVeloce = 0, yVeloce = 0;               // the landing velocity, × 1.1
  int time = 0;

  void OnEnable() override { time = 0; }
  void FixedUpdate() override;
};

}  // namespace game
