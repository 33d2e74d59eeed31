/*
 * Wraps one Box2D body and keeps it in step with the component's settings and Transform. Setters
 * store their value and pass it on if the body exists; EnsureBody applies the stored values when
 * it creates the body on first enable. Disabling only switches the body off, and destruction
 * removes it. Around each world step, PreStep turns pending moves into temporary velocities and
 * PostStep puts the overridden state back, both ending by enforcing frozen axes. Public angles are
 * in degrees and are converted to radians at the Box2D calls.
 */
#include "engine/physics/rigid_body.h"

#include <box2d/box2d.h>

#include "engine/core/game_object.h"
#include "engine/physics/b2_convert.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/setter_fields.h"

namespace rd {

namespace {

b2BodyType Box2dType(BodyType type) {
  switch (type) {
    case BodyType::kDynamic: return b2_dynamicBody;
    case BodyType::kKinematic: return b2_kinematicBody;
    case BodyType::kStatic: return b2_staticBody;
  }
  return b2_dynamicBody;
}

// A body with fixtures but no area (edges only) still needs some inertia to turn.
constexpr float kFallbackInertiaPerMass = 0.05f;

}  // namespace

RigidBody::~RigidBody() = default;

// Needs physics_ to be set. The body joins the world's list only once body_ is valid and leaves it
// before destruction, because SyncTransforms dereferences the body of every listed component.
void RigidBody::EnsureBody() {
  if (body_) return;
  b2BodyDef def;
  def.type = Box2dType(type_);
  def.position = ToB2(transform().position());
  def.angle = transform().rotation() * kDegToRad;
  def.linearDamping = drag_;
  def.angularDamping = angularDrag_;
  def.gravityScale = gravityScale_;
  def.fixedRotation = constraints_ & kFreezeRotation;
  def.bullet = continuous_;
  def.allowSleep = sleepMode_ != SleepMode::kNeverSleep;
  def.awake = sleepMode_ != SleepMode::kStartAsleep;
  def.userData.pointer = reinterpret_cast<uintptr_t>(this);
  body_ = physics_->box2d().CreateBody(&def);
  frozenAt_ = transform().position();
  physics_->AddBody(this);
  // No fixtures exist yet, so unless auto mass is on, this gives a dynamic body its set mass with
  // the fallback inertia.
  RefreshMass();
}

void RigidBody::OnEnable() {
  physics_ = &PhysicsWorld::Of(world());
  EnsureBody();
  // The body outlives a disable, and EnsureBody returns early for an existing one, so the pose is
  // copied again here.
  body_->SetTransform(ToB2(transform().position()), transform().rotation() * kDegToRad);
  body_->SetEnabled(true);
  ReattachColliders();
}

void RigidBody::OnDisable() {
  if (body_) body_->SetEnabled(false);
  // A move requested before disabling must not fire after the body is enabled again.
  movePending_ = rotatePending_ = false;
}

void RigidBody::OnDestroy() { DestroyBody(); }

// Colliders below this body that were static or on a body further up move onto this one.
void RigidBody::ReattachColliders() {
  for (Collider* c : gameObject().GetComponentsInChildren<Collider>()) c->Rebuild();
}

// Colliders are gathered first because the fixture list dies with the body. They drop their
// fixture pointers before DestroyBody frees them, and body_ is cleared before they rebuild so that
// they cannot attach to the dead body.
void RigidBody::DestroyBody() {
  if (!body_) return;
  std::vector<Collider*> riders;
  // One collider may own several fixtures, so duplicates are skipped.
  for (b2Fixture* f = body_->GetFixtureList(); f; f = f->GetNext())
    if (auto* c = reinterpret_cast<Collider*>(f->GetUserData().pointer); c && std::find(riders.begin(), riders.end(), c) == riders.end())
      riders.push_back(c);
  for (Collider* c : riders) c->ForgetFixtures();
  physics_->RemoveBody(this);
  physics_->box2d().DestroyBody(body_);
  body_ = nullptr;
  // Colliders that stay find another body or become static.
  for (Collider* c : riders) c->Rebuild();
}

// Changes to neither position nor rotation are ignored. The frozen spot moves along, or
// LockFrozenAxes would pull the body back, and the body is woken because Box2D's SetTransform does
// not do that.
void RigidBody::OnTransformChanged(int mask) {
  if (!body_ || !(mask & (kPositionChanged | kRotationChanged))) return;
  body_->SetTransform(ToB2(transform().position()), transform().rotation() * kDegToRad);
  frozenAt_ = transform().position();
  if (type_ != BodyType::kStatic && body_->IsEnabled()) body_->SetAwake(true);
}

void RigidBody::SetBodyType(BodyType type) {
  type_ = type;
  if (!body_) return;
  // SetType recomputes the mass from the fixtures, so a set mass has to be applied again
  // afterwards.
  body_->SetType(Box2dType(type));
  RefreshMass();
}

// Box2D reports zero mass for static and kinematic bodies, so those return the stored setting
// instead.
float RigidBody::mass() const {
  return body_ && type_ == BodyType::kDynamic ? body_->GetMass() : mass_;
}

void RigidBody::SetMass(float mass) {
  // The floor keeps zero or negative input from giving a dynamic body no usable mass.
  mass_ = std::max(mass, 1e-4f);
  RefreshMass();
}

void RigidBody::SetUseAutoMass(bool on) {
  useAutoMass_ = on;
  RefreshMass();
}

// Starts from the mass the fixture densities give, then rescales it. If the shapes yield mass 2
// and inertia 0.5 and mass_ is 6, the inertia becomes 1.5 and the centre stays. With no area, mass
// 2 gets inertia 0.1 around the origin.
void RigidBody::RefreshMass() {
  if (!body_ || type_ != BodyType::kDynamic) return;
  body_->ResetMassData();
  if (useAutoMass_) return;
  b2MassData data;
  body_->GetMassData(&data);
  if (data.mass > 0) {
    data.I *= mass_ / data.mass;  // the same spread, scaled to the wanted weight
  } else {
    data.center.SetZero();
    data.I = mass_ * kFallbackInertiaPerMass;
  }
  data.mass = mass_;
  body_->SetMassData(&data);
}

void RigidBody::SetGravityScale(float scale) {
  gravityScale_ = scale;
  // While a move is running gravity must stay off; PostStep applies the stored value. The two drag
  // setters wait in the same way.
  if (body_ && !moving_) body_->SetGravityScale(scale);
}

void RigidBody::SetDrag(float drag) {
  drag_ = std::max(0.f, drag);
  if (body_ && !moving_) body_->SetLinearDamping(drag_);
}

void RigidBody::SetAngularDrag(float drag) {
  angularDrag_ = std::max(0.f, drag);
  if (body_ && !rotating_) body_->SetAngularDamping(angularDrag_);
}

Vec2 RigidBody::velocity() const { return body_ ? FromB2(body_->GetLinearVelocity()) : Vec2{}; }
void RigidBody::SetVelocity(Vec2 v) {
  if (body_) body_->SetLinearVelocity(ToB2(v));
}
float RigidBody::angularVelocity() const { return body_ ? body_->GetAngularVelocity() * kRadToDeg : 0.f; }
void RigidBody::SetAngularVelocity(float degreesPerSecond) {
  // Box2D would still turn a body with fixed rotation that was given a spin.
  if (body_ && !(constraints_ & kFreezeRotation)) body_->SetAngularVelocity(degreesPerSecond * kDegToRad);
}
Vec2 RigidBody::GetPointVelocity(Vec2 p) const {
  return body_ ? FromB2(body_->GetLinearVelocityFromWorldPoint(ToB2(p))) : Vec2{};
}

Vec2 RigidBody::position() const { return body_ ? FromB2(body_->GetPosition()) : transform().position(); }
float RigidBody::rotation() const { return body_ ? body_->GetAngle() * kRadToDeg : transform().rotation(); }
Vec2 RigidBody::worldCenterOfMass() const { return body_ ? FromB2(body_->GetWorldCenter()) : position(); }

// Writes the Transform at once, so readers need not wait for the next step, and shifts the frozen
// spot so the lock does not undo the teleport.
void RigidBody::SetPosition(Vec2 p) {
  if (!body_) return;
  body_->SetTransform(ToB2(p), body_->GetAngle());
  frozenAt_ = p;
  transform().SetWorldPoseQuiet(p, rotation());
}

void RigidBody::SetRotation(float degrees) {
  if (!body_) return;
  body_->SetTransform(body_->GetPosition(), degrees * kDegToRad);
  transform().SetWorldPoseQuiet(position(), degrees);
}

void RigidBody::MovePosition(Vec2 target) {
  movePending_ = true;
  moveTarget_ = target;
}

void RigidBody::MoveRotation(float degrees) {
  rotatePending_ = true;
  rotateTarget_ = degrees;
}

// The true passed by the force and impulse methods wakes a sleeping body. Box2D ignores these
// calls for bodies that are not dynamic.
void RigidBody::AddForce(Vec2 force) {
  if (body_) body_->ApplyForceToCenter(ToB2(force), true);
}
void RigidBody::AddForceAtPosition(Vec2 force, Vec2 p) {
  if (body_) body_->ApplyForce(ToB2(force), ToB2(p), true);
}
void RigidBody::AddRelativeForce(Vec2 local) {
  // GetWorldVector only rotates: on a body turned 90 degrees, local (1, 0) pushes along world (0,
  // 1).
  if (body_) body_->ApplyForceToCenter(body_->GetWorldVector(ToB2(local)), true);
}
void RigidBody::AddImpulse(Vec2 impulse) {
  if (body_) body_->ApplyLinearImpulseToCenter(ToB2(impulse), true);
}
void RigidBody::AddImpulseAtPosition(Vec2 impulse, Vec2 p) {
  if (body_) body_->ApplyLinearImpulse(ToB2(impulse), ToB2(p), true);
}
void RigidBody::AddRelativeImpulse(Vec2 local) {
  if (body_) body_->ApplyLinearImpulseToCenter(body_->GetWorldVector(ToB2(local)), true);
}
void RigidBody::AddTorque(float torque) {
  if (body_) body_->ApplyTorque(torque, true);
}
void RigidBody::AddAngularImpulse(float impulse) {
  if (body_) body_->ApplyAngularImpulse(impulse, true);
}

void RigidBody::SetConstraints(int constraints) {
  // XOR leaves the bits that differ: going from 4 to 5 changes only the x bit, so the rotation
  // lock and mass are left alone.
  bool rotationChanged = (constraints ^ constraints_) & kFreezeRotation;
  constraints_ = constraints & kFreezeAll;
  if (!body_) return;
  frozenAt_ = position();
  if (rotationChanged) {
    body_->SetFixedRotation(constraints_ & kFreezeRotation);  // resets the mass data
    RefreshMass();
  }
  LockFrozenAxes();
}

void RigidBody::SetFreezeRotation(bool on) {
  SetConstraints(on ? constraints_ | kFreezeRotation : constraints_ & ~kFreezeRotation);
}

void RigidBody::SetSleepMode(SleepMode mode) {
  sleepMode_ = mode;
  // Disallowing sleep also wakes the body. Starting awake or asleep matters only when the body is
  // created.
  if (body_) body_->SetSleepingAllowed(mode != SleepMode::kNeverSleep);
}

bool RigidBody::IsSleeping() const { return body_ && !body_->IsAwake(); }
void RigidBody::Sleep() {
  // Box2D clears velocity and pending forces when a body is put to sleep.
  if (body_ && sleepMode_ != SleepMode::kNeverSleep) body_->SetAwake(false);
}
void RigidBody::WakeUp() {
  if (body_) body_->SetAwake(true);
}

void RigidBody::SetContinuous(bool on) {
  continuous_ = on;
  if (body_) body_->SetBullet(on);
}

bool RigidBody::simulated() const { return body_ && body_->IsEnabled(); }

// Frozen axes keep no speed along them and sit where they were frozen.
void RigidBody::LockFrozenAxes() {
  // Callers must have checked body_, which is used here without a test.
  if (!(constraints_ & kFreezePosition) || type_ == BodyType::kStatic) return;
  b2Vec2 v = body_->GetLinearVelocity();
  b2Vec2 p = body_->GetPosition();
  b2Vec2 locked = p;
  if (constraints_ & kFreezePositionX) v.x = 0, locked.x = frozenAt_.x;
  if (constraints_ & kFreezePositionY) v.y = 0, locked.y = frozenAt_.y;
  body_->SetLinearVelocity(v);
  // The transform is written only after real drift, sparing Box2D a needless update of the
  // fixtures' broad-phase entries.
  if (locked.x != p.x || locked.y != p.y) body_->SetTransform(locked, body_->GetAngle());
}

void RigidBody::PreStep(float dt) {
  bool move = movePending_, rotate = rotatePending_;
  // Requests are cleared before the early return, so one made on a disabled or static body is
  // dropped, not kept for later.
  movePending_ = rotatePending_ = false;
  if (!body_ || !body_->IsEnabled() || type_ == BodyType::kStatic || dt <= 0) return;
  if (move) {
    savedVelocity_ = velocity();
    // From x = 1 to x = 1.5 with dt 0.02 this gives 25 units per second. Gravity and damping go to
    // zero so they don't bend the path.
    body_->SetLinearVelocity(ToB2((moveTarget_ - position()) / dt));
    body_->SetGravityScale(0);
    body_->SetLinearDamping(0);
    body_->SetAwake(true);
    moving_ = true;
  }
  if (rotate && !(constraints_ & kFreezeRotation)) {
    savedAngularVelocity_ = body_->GetAngularVelocity();
    body_->SetAngularVelocity((rotateTarget_ - rotation()) * kDegToRad / dt);
    body_->SetAngularDamping(0);
    body_->SetAwake(true);
    rotating_ = true;
  }
  // Runs after the move velocities are set, so a move cannot carry the body along a frozen axis.
  LockFrozenAxes();
}

void RigidBody::PostStep() {
  if (!body_) return;
  if (moving_) {
    // The velocity the step produced is replaced by the one saved before it, so the travel speed
    // does not linger.
    body_->SetLinearVelocity(ToB2(savedVelocity_));
    body_->SetGravityScale(gravityScale_);
    body_->SetLinearDamping(drag_);
    moving_ = false;
  }
  if (rotating_) {
    body_->SetAngularVelocity(savedAngularVelocity_);
    body_->SetAngularDamping(angularDrag_);
    rotating_ = false;
  }
  // Comes after the restore, since the saved velocity may still have a part along a frozen axis.
  if (body_->IsEnabled()) LockFrozenAxes();
}

void RigidBody::Fields(RigidBody& b, FieldReader& f) {
  BodyType type = b.bodyType();
  f.Enum("bodyType", &type, {{"dynamic", BodyType::kDynamic}, {"kinematic", BodyType::kKinematic}, {"static", BodyType::kStatic}});
  b.SetBodyType(type);
  ReadThroughSetter<RigidBody, float>(f, "mass", b, &RigidBody::mass, &RigidBody::SetMass);
  ReadThroughSetter<RigidBody, bool>(f, "useAutoMass", b, &RigidBody::useAutoMass, &RigidBody::SetUseAutoMass);
  ReadThroughSetter<RigidBody, float>(f, "gravityScale", b, &RigidBody::gravityScale, &RigidBody::SetGravityScale);
  ReadThroughSetter<RigidBody, float>(f, "drag", b, &RigidBody::drag, &RigidBody::SetDrag);
  ReadThroughSetter<RigidBody, float>(f, "angularDrag", b, &RigidBody::angularDrag, &RigidBody::SetAngularDrag);
  ReadThroughSetter<RigidBody, bool>(f, "continuous", b, &RigidBody::continuous, &RigidBody::SetContinuous);
  std::vector<std::string> frozen;
  // A present list replaces all constraints: x and rotation give 1 | 4 = 5, and an empty list
  // frees everything. Unknown names are reported and skipped while the others still apply; without
  // the key the current constraints stay.
  if (f.Has("constraints")) {
    f.StringList("constraints", &frozen);
    int bits = kFreezeNone;
    for (const std::string& axis : frozen) {
      if (axis == "x") bits |= kFreezePositionX;
      else if (axis == "y") bits |= kFreezePositionY;
      else if (axis == "rotation") bits |= kFreezeRotation;
      else f.Error("constraints", "unknown axis \"" + axis + "\" (x, y or rotation)");
    }
    b.SetConstraints(bits);
  }
  SleepMode sleep = b.sleepMode();
  f.Enum("sleepMode", &sleep, {{"never", SleepMode::kNeverSleep}, {"awake", SleepMode::kStartAwake}, {"asleep", SleepMode::kStartAsleep}});
  b.SetSleepMode(sleep);
}

}  // namespace rd
