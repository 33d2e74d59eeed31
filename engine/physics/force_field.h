#pragma once
// Base of the force fields. A field acts, before each step, on every body with a collider that
// overlaps one of the colliders on the field's own object (usually a trigger) and whose layer is
// in layerMask; each body is pushed once per field and step.
#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/physics/layer_matrix.h"

namespace rd {

class FieldReader;
class Collider;
class PhysicsWorld;
class RigidBody;

class ForceField : public Component {
 public:
  static void Fields(ForceField& field, FieldReader& f);

  ~ForceField() override;

  uint32_t layerMask() const { return layerMask_; }
  void SetLayerMask(uint32_t mask) { layerMask_ = mask; }
  // Drag added to the bodies inside, as in RigidBody.
  float drag() const { return drag_; }
  void SetDrag(float drag) { drag_ = drag; }
  float angularDrag() const { return angularDrag_; }
  void SetAngularDrag(float drag) { angularDrag_ = drag; }

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  // Called by the physics world before each step.
  void ApplyToOverlaps(float dt);

 protected:
  // The force (not yet scaled by the step) for body, touched through collider.
  virtual Vec2 ForceOn(const RigidBody& body, const Collider& collider) const = 0;

 private:
  void Push(RigidBody& body, const Collider& collider, float dt) const;

  PhysicsWorld* physics_ = nullptr;
  uint32_t layerMask_ = kAllLayers;
  float drag_ = 0;
  float angularDrag_ = 0;
};

}  // namespace rd
