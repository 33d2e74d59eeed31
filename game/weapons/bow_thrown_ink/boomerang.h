#pragma once
// A returning pair (the skewer, the shoe, the wheel): each copy is held in one hand by its grip
// and always pulled towards that hand by a spring that grows with the distance. The special move
// throws it along the aim, spinning; after 20 steps, once it is within 5 units of the hand, it
// flies straight into the hand and the grip closes. A thrown copy that hits the opponent's body
// or weapon passes, with its partner, through everything for 18 steps and is kicked back home
// some steps later (78 after a body, 38 after a weapon), the kick repeating until it is caught;
// one wedged out of reach comes back to the hand after a bounded time. Its speed never exceeds 50.
#include <string>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "game/weapons/weapon_shape.h"

namespace rd {
class FieldReader;
class GameObject;
class HingeJoint;
class RigidBody;
class ParticleEmitter;
}  // namespace rd

namespace game {

class CollisionWeapon;

class Boomerang final : public WeaponBehaviour {
 public:
  static void Fields(Boomerang& b, rd::FieldReader& f);

  static constexpr int kNoCatchSteps = 20;
  static constexpr float kCatchDistance = 5, kMaxSpeed = 50;
  static constexpr float kHomingSpeed = 25, kGripDistance = 0.6f;  // the catch's flight into the hand
  static constexpr int kPassThroughSteps = 20;  // counted down to 2: 18 steps on the ghost layer
  static constexpr int kKickAfterBody = 80, kKickAfterWeapon = 40, kKickRepeat = 40;
  static constexpr int kWedgedSteps = 400;      // thrown this long: back to the hand whatever happens
  static constexpr float kThrownDamageFactor = 0.15f / 0.145f;
  static constexpr float kThrownKnockbackFactor = 13.f / 11.5f;

  rd::Handle<rd::GameObject> bras;       // the hand it returns to (its grip's holder)
  rd::Handle<rd::HingeJoint> BoomGrab;   // holds it while enabled
  rd::Handle<CollisionWeapon> BoomStat;
  rd::Handle<rd::GameObject> AutreBoomerang;
  float Distance = 0;
  float speed = 1;        // throw impulse; the spin is five times it
  float retrunspeed = 1;  // strength of the return pull
  int timeToRetakeBoomerang = 0;
  int timeRecoverBoomerang = 0;
  int TimeRepear = 0;
  int InitialLayer = 0;
  float Veloce = 0;
  rd::Handle<rd::GameObject> explosion;
  rd::Handle<rd::GameObject> effectSkill;
  bool isXien = false, isXienNoMove = false;
  std::string PowerAbility = "boomerang_throw", catchClip = "boomerang_catch";

  bool held() const;

  void Start() override;
  void OnCollisionEnter(const rd::Collision& hit) override;

 protected:
  void SpecialMove() override;
  bool MoveAvailable() const override { return held(); }
  void WeaponStep() override;

 private:
  rd::Vec2 ToHand() const;
  void Throw();
  void FlyHome(rd::RigidBody& body, rd::Vec2 toHand);
  void Catch();
  void PassThrough(int layer);
  void Burst(const rd::Collision& hit);
  void StepCountdowns();
  float heldDamage_ = 0, heldKnockback_ = 1;
};

}  // namespace game
