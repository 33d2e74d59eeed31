#pragma once
// A blade with a charged dash: a gauge fills by itself over about four seconds; once it is full
// the release gesture (or the attack button) throws the blade along the last push, dragging the
// fighter and pulling its legs the same way. The gauge is a negative number: 0 is empty, -3.4 or
// below is full, and during a dash it climbs back toward 0, which ends the dash.
//
// This is the sword as it stands; the chainsaw, hammer and fire blade change it through the
// hooks below.
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/object.h"
#include "game/duel/action_weapon.h"
#include "game/weapons/release_gesture.h"

namespace rd {
class AudioSource;
class FieldReader;
class RigidBody;
}  // namespace rd

namespace game {

class GameManager;
class Leg;
class PlayerDirection;

class DashBlade : public rd::Behaviour, public IActionWeapon {
 public:
  static void Fields(DashBlade& d, rd::FieldReader& f);

  static constexpr float kFullGauge = -3.4f;
  static constexpr float kRefillStep = 0.35f;
  static constexpr float kRefillDelay = 0.7f, kRefillPeriod = 0.4f;  // game seconds
  static constexpr float kDashDrain = 0.07f;  // gauge rise per dash step
  static constexpr int kDashSteps = 100;
  // While the dash counter is at least this, the stick does not steer the blade.
  static constexpr int kSteerFreeBelow = 30;
  // A computer fighter's steering is four times a stick's full travel.
  static constexpr float kComputerInputScale = 0.25f;

  float Propulsion = 0;
  int RecoveryHit = 0;
  rd::Vec2 PowerHit;   // twice the last non-zero raw input: dash vector and the legs' push
  rd::Vec2 direction;  // this step's normalised input
  rd::Handle<rd::RigidBody> rbSword;
  float speed2 = 10;
  rd::Handle<rd::GameObject> skillEffect;
  bool gaugeReachedZero = false;
  rd::Handle<rd::GameObject> Leg1, Leg2;      // the fighter's legs when unset
  rd::Handle<Leg> LegBehaviour1, LegBehaviour2;
  ReleaseGesture gesture;  // armed and fired whatever the gauge: only the launch looks at it
  bool JoystickOnZero = false;
  bool PlayerOneOrTwo = false;  // taken from the fighter holding the blade
  rd::Handle<PlayerDirection> DirPlayer;
  rd::Handle<GameManager> SkinChoose;
  rd::Handle<rd::AudioSource> source;  // "SoundEffect"'s when unset
  std::string PowerAbility = "swish";

  bool dashing() const { return RecoveryHit > 0; }
  bool gaugeFull() const { return Propulsion <= kFullGauge; }

  // The refill, every 0.4 s of game time from 0.7 s after start (it keeps running during a dash).
  void recoverState();
  // The attack button: launches when the gauge is full and the warm-up is over.
  void DoAttack() override;

  void Start() override;
  void FixedUpdate() override;

 protected:
  rd::RigidBody* body() const;
  void Play(const std::string& clip);

  // Each step after the gesture, before the dash motion. The sword only keeps its legs still
  // until the gauge is first full when the scene starts it locked.
  virtual void RechargeLock();
  // Each step while not dashing.
  virtual void HandlingForce() {}
  // One dash step; the sword is carried along PowerHit.
  virtual void DashMotion();
  virtual void OnLaunch() {}
  virtual void OnDashEnd() {}
  // The gauge changed by a refill, a launch attempt or a dash step.
  enum class GaugeMoment { kRefill, kAttack, kDashStep };
  virtual void OnGauge(GaugeMoment) {}

 private:
  void FindOwnParts();
  rd::Vec2 RawInput();
  void DashStep();
  void ServeGesture();
  void Launch();
  void EndDash();
};

}  // namespace game
