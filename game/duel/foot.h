#pragma once
// A foot: when it lands on the ground it pushes its body up for a while, which keeps the fighter
// on its feet and gives it the bounce of its gait; it also tells the controller the fighter has
// touched the ground.
#include "engine/core/behaviour.h"
#include "engine/core/object.h"
#include "game/arenas/hazards/teleportable.h"

namespace rd {
class FieldReader;
class RigidBody;
}

namespace game {

class PlayerDirection;

class Foot final : public rd::Behaviour, public PortalFoot {
 public:
  static void Fields(Foot& p, rd::FieldReader& f);

  // Steps a push may last after a landing.
  static constexpr int kPushSteps = 100;

  rd::Handle<rd::RigidBody> rg;
  rd::Handle<rd::RigidBody> rgFoot;
  rd::Vec2 jump;
  bool pushingUp = false;
  float jumpPower = 4;
  rd::Handle<PlayerDirection> DirectionPlayer;
  int TimeControl = 0;

  void Start() override;
  // A portal carried the foot off whatever it stood on.
  void LeaveGround() override { pushingUp = false; }
  void FixedUpdate() override;
  void OnCollisionEnter(const rd::Collision& collision) override;
  void OnCollisionExit(const rd::Collision& collision) override;

 private:
  void Land(float pushSpeed);
};

}  // namespace game
