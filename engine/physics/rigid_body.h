#pragma once
// A simulated body. Colliders on its object and on child objects (down to the next RigidBody)
// become its fixtures. After each step the body writes its pose into its Transform; game code
// that moves the Transform teleports the body, keeping its velocity.
//
// Units: positions in world units, rotations in degrees, angular velocity in degrees per second,
// torque in Box2D's units (radian based).
#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/math.h"

class b2Body;

namespace rd {

class FieldReader;
class PhysicsWorld;

enum class BodyType { kDynamic, kKinematic, kStatic };

// Frozen axes, combined as bits. Frozen positions stay where they were frozen (or teleported).
enum Constraints : int {
  kFreezeNone = 0,
  kFreezePositionX = 1,
  kFreezePositionY = 2,
  kFreezeRotation = 4,
  kFreezePosition = kFreezePositionX | kFreezePositionY,
  kFreezeAll = kFreezePosition | kFreezeRotation,
};

enum class SleepMode { kNeverSleep, kStartAwake, kStartAsleep };

class RigidBody final : public Component {
 public:
  static void Fields(RigidBody& b, FieldReader& f);

  RigidBody() = default;
  ~RigidBody() override;

  BodyType bodyType() const { return type_; }
  void SetBodyType(BodyType type);
  bool isKinematic() const { return type_ == BodyType::kKinematic; }

  // With useAutoMass the mass comes from the colliders' densities; otherwise the body weighs
  // mass, spread as its colliders' shapes say.
  float mass() const;
  void SetMass(float mass);
  bool useAutoMass() const { return useAutoMass_; }
  void SetUseAutoMass(bool on);

  float gravityScale() const { return gravityScale_; }
  void SetGravityScale(float scale);
  float drag() const { return drag_; }
  void SetDrag(float drag);
  float angularDrag() const { return angularDrag_; }
  void SetAngularDrag(float drag);

  Vec2 velocity() const;
  void SetVelocity(Vec2 v);
  float angularVelocity() const;  // degrees per second
  void SetAngularVelocity(float degreesPerSecond);
  Vec2 GetPointVelocity(Vec2 worldPoint) const;

  Vec2 position() const;          // the body's origin in the world
  float rotation() const;         // degrees
  Vec2 worldCenterOfMass() const;
  // Teleports (no sweep through what lies between).
  void SetPosition(Vec2 p);
  void SetRotation(float degrees);

  // "Move to": in the next step the body travels to the target as a velocity that reaches it in
  // one step, unaffected by gravity and drag, and afterwards has its old velocity back. The last
  // call before the step wins.
  void MovePosition(Vec2 target);
  void MoveRotation(float degrees);

  // Forces act over the step (a force of F for one step changes the velocity by F * dt / m);
  // impulses change it at once.
  void AddForce(Vec2 force);
  void AddForceAtPosition(Vec2 force, Vec2 worldPoint);
  void AddRelativeForce(Vec2 localForce);  // in the body's own frame
  void AddImpulse(Vec2 impulse);
  void AddImpulseAtPosition(Vec2 impulse, Vec2 worldPoint);
  void AddRelativeImpulse(Vec2 localImpulse);
  void AddTorque(float torque);
  void AddAngularImpulse(float impulse);

  // Save with constraints(), restore with SetConstraints(saved).
  int constraints() const { return constraints_; }
  void SetConstraints(int constraints);
  bool freezeRotation() const { return constraints_ & kFreezeRotation; }
  void SetFreezeRotation(bool on);

  SleepMode sleepMode() const { return sleepMode_; }
  void SetSleepMode(SleepMode mode);
  bool IsSleeping() const;
  bool IsAwake() const { return !IsSleeping(); }
  void Sleep();
  void WakeUp();

  // Continuous collision for fast bodies (projectiles).
  bool continuous() const { return continuous_; }
  void SetContinuous(bool on);

  // False while the object is hidden or the component switched off.
  bool simulated() const;
  b2Body* body() const { return body_; }

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void OnTransformChanged(int mask) override;

  // Called by the physics world around each step, and by colliders when shapes change.
  void PreStep(float dt);
  void PostStep();
  void RefreshMass();

 private:
  void EnsureBody();
  void DestroyBody();
  void ApplyConstraints();
  void LockFrozenAxes();
  void ReattachColliders();

  PhysicsWorld* physics_ = nullptr;
  b2Body* body_ = nullptr;
  BodyType type_ = BodyType::kDynamic;
  float mass_ = 1;
  bool useAutoMass_ = false;
  float gravityScale_ = 1;
  float drag_ = 0;
  float angularDrag_ = 0.05f;
  int constraints_ = kFreezeNone;
  SleepMode sleepMode_ = SleepMode::kStartAwake;
  bool continuous_ = false;
  Vec2 frozenAt_;

  // A pending "move to" and what it overrode for the step.
  bool movePending_ = false, rotatePending_ = false;
  Vec2 moveTarget_;
  float rotateTarget_ = 0;
  bool moving_ = false, rotating_ = false;
  Vec2 savedVelocity_;
  float savedAngularVelocity_ = 0;
};

}  // namespace rd
