#pragma once
// One of a pair of portals. A fighter's body part entering it sends the whole fighter, by one
// offset so it keeps its pose, to the other portal with its colliders off; nine steps later its
// colliders and each body's own constraints come back. An object marked teleportable is moved
// alone. After a teleport the pair ignores fighters for 50 steps, and the arrival portal ignores
// objects for 15. A portal lives timeToDeactivate steps after being shown, but never leaves while
// it is restoring a fighter; hidden in the middle of that, it restores the fighter at once.
#include <string>
#include <utility>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "game/arenas/hazards/hazard_support.h"

namespace rd {
class Collider;
class FieldReader;
class RigidBody;
}

namespace game {

class Portal final : public rd::Behaviour {
 public:
  static constexpr int kFighterRecovery = 50, kObjectRecovery = 15, kRestoreSteps = 10;
  rd::Handle<rd::GameObject> OtherPortal;
  int TimeRecovery = 0;
  int time = 0;
  int timeToDeactivate = 300;
  int TimeUndoRotation = 0;
  rd::Handle<rd::GameObject> ParentStick;
  rd::Vec2 DistanceToTeleport;
  std::string PowerAbility1 = "swish";

  static void Fields(Portal& p, rd::FieldReader& f);

  void OnEnable() override;
  void OnDisable() override;
  void FixedUpdate() override;
  void OnTriggerEnter(const rd::Collision& c) override;

  bool restoring() const { return TimeUndoRotation > 0; }

 private:
  Portal* Partner() const;
  void SendObject(rd::RigidBody& body, Portal& partner);
  void SendFighter(rd::GameObject& fighter, Portal& partner);
  void RestoreFighter();
  std::vector<std::pair<rd::Handle<rd::RigidBody>, int>> savedConstraints_;
  std::vector<rd::Handle<rd::Collider>> switchedOff_;
  EffectSound sound_;
};

}  // namespace game
