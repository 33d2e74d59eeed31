#pragma once
// Base of the joints. A joint sits on an object with a RigidBody and ties it to connectedBody
// (or to the world when there is none). It is made at the next physics step after it is enabled
// or changed, and cut when it is disabled or destroyed or either body goes away.
//
// anchor is in the own object's frame; connectedAnchor in the connected object's frame (in the
// world when there is no connected body). With autoConfigureConnectedAnchor the connected anchor
// is taken, each time the joint is made, as the point where anchor lies at that moment (the
// default for hinges; distance joints default to the connected body's origin).
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"

class b2Body;
class b2Joint;
class b2World;

namespace rd {

class FieldReader;
class PhysicsWorld;
class RigidBody;

class Joint : public Component {
 public:
  static void Fields(Joint& j, FieldReader& f);

  ~Joint() override;

  RigidBody* connectedBody() const { return connectedBody_.get(); }
  void SetConnectedBody(RigidBody* body);
  Vec2 anchor() const { return anchor_; }
  void SetAnchor(Vec2 anchor);
  Vec2 connectedAnchor() const { return connectedAnchor_; }
  void SetConnectedAnchor(Vec2 anchor);
  bool autoConfigureConnectedAnchor() const { return autoConnectedAnchor_; }
  void SetAutoConfigureConnectedAnchor(bool on);
  bool enableCollision() const { return enableCollision_; }
  void SetEnableCollision(bool on);

  // True while the Box2D joint exists.
  bool connected() const { return joint_ != nullptr; }
  b2Joint* joint() const { return joint_; }

  // Remakes the joint at the next step (what a changed anchor needs).
  void Recreate();

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  // Called by the physics world: makes the joint, or returns false to be asked again at the next
  // step because the connected body is not in the world yet.
  bool Build();
  void Forget() { joint_ = nullptr; }  // Box2D already destroyed it with a body

 protected:
  // Hinges meet where their anchor is; distance joints reach for the connected body's origin.
  explicit Joint(bool autoConnectedAnchor) : autoConnectedAnchor_(autoConnectedAnchor) {}
  // Makes the Box2D joint between a (connected body or ground) and b (own body), anchored at the
  // two world points.
  virtual b2Joint* Create(b2World& world, b2Body* a, b2Body* b, Vec2 worldAnchorA, Vec2 worldAnchorB) = 0;

 private:
  void Cut();

  PhysicsWorld* physics_ = nullptr;
  b2Joint* joint_ = nullptr;
  Handle<RigidBody> connectedBody_;
  Vec2 anchor_;
  Vec2 connectedAnchor_;
  bool autoConnectedAnchor_;
  bool enableCollision_ = false;
};

}  // namespace rd
