#pragma once
// Base of the colliders. A collider becomes fixtures of the nearest RigidBody on its object or
// up the hierarchy; without one it is static, on a body of its own that follows its Transform.
// Its layer is its object's layer. Triggers (isTrigger) sense overlaps without pushing.
//
// Shape problems never reach Box2D: a collider whose shape is bad builds nothing and reports the
// problem (error(), and PhysicsWorld::errors() with the object's path).
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/physics/shape_desc.h"

class b2Body;
class b2Fixture;

namespace rd {

class FieldReader;
class PhysicsWorld;
class RigidBody;

class Collider : public Component {
 public:
  static void Fields(Collider& c, FieldReader& f);

  ~Collider() override;

  Vec2 offset() const { return offset_; }
  void SetOffset(Vec2 offset);
  float friction() const { return friction_; }
  void SetFriction(float friction);
  float bounciness() const { return bounciness_; }
  void SetBounciness(float bounciness);
  float density() const { return density_; }
  void SetDensity(float density);
  bool isTrigger() const { return isTrigger_; }
  void SetTrigger(bool trigger);

  // The body this collider is part of (null when static on its own).
  RigidBody* attachedRigidbody() const { return attached_; }
  bool OverlapPoint(Vec2 worldPoint) const;
  // The colliders touching (or, for triggers, overlapping) this one as of the last step, each once.
  std::vector<Collider*> TouchingColliders() const;
  bool IsTouchingLayers(uint32_t layerMask) const;
  // The last shape problem, "" when the shape built.
  const std::string& error() const { return error_; }
  const std::vector<b2Fixture*>& fixtures() const { return fixtures_; }

  // Rebuilds the fixtures from the current shape, transform and attached body.
  void Rebuild();
  // Called when Box2D destroyed the fixtures along with their body.
  void ForgetFixtures();

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void OnLayerChanged() override;
  void OnTransformChanged(int mask) override;

 protected:
  // The shapes in the object's own frame, already scaled by scale (the object's lossy scale).
  // Returns false with *error set if the shape cannot be built.
  virtual bool BuildShapes(Vec2 scale, std::vector<ShapeDesc>& out, std::string* error) const = 0;
  // Subclasses call this when a shape field changed.
  void ShapeChanged();

 private:
  friend class RigidBody;
  bool live() const { return physics_ != nullptr; }
  RigidBody* FindBody() const;
  bool MakeDescs(std::vector<ShapeDesc>& descs);
  bool AnyTouching() const;
  bool UpdateInPlace(const std::vector<ShapeDesc>& descs);
  void CreateFixtures(const std::vector<ShapeDesc>& descs);
  void DestroyFixtures();
  b2Body* HostBody() const;

  PhysicsWorld* physics_ = nullptr;
  RigidBody* attached_ = nullptr;
  b2Body* ownBody_ = nullptr;  // when static on its own
  std::vector<b2Fixture*> fixtures_;
  std::string error_;
  Vec2 offset_;
  float friction_ = 0.4f;
  float bounciness_ = 0;
  float density_ = 1;
  bool isTrigger_ = false;
};

}  // namespace rd
