#pragma once
// Position, rotation (degrees about z) and scale of an object, relative to its parent.
#include "engine/core/math.h"

namespace rd {

class GameObject;

class Transform {
 public:
  explicit Transform(GameObject& owner) : owner_(owner) {}

  Vec2 localPosition() const { return localPosition_; }
  float localRotation() const { return localRotation_; }
  Vec2 localScale() const { return localScale_; }
  void SetLocalPosition(Vec2 p);
  void SetLocalRotation(float degrees);
  void SetLocalScale(Vec2 s);

  Vec2 position() const;
  float rotation() const;  // degrees
  Vec2 lossyScale() const;
  void SetPosition(Vec2 world);
  void SetRotation(float worldDegrees);
  void Translate(Vec2 worldDelta) { SetPosition(position() + worldDelta); }

  Vec2 TransformPoint(Vec2 local) const;
  Vec2 InverseTransformPoint(Vec2 world) const;
  Vec2 TransformDirection(Vec2 local) const;  // rotation only
  Vec2 right() const { return TransformDirection({1, 0}); }
  Vec2 up() const { return TransformDirection({0, 1}); }

  // Used by the physics world after a step: moves the object to where its body is without
  // telling the body back.
  void SetWorldPoseQuiet(Vec2 world, float worldDegrees);

  GameObject& gameObject() const { return owner_; }

 private:
  void Changed(int mask);
  GameObject& owner_;
  Vec2 localPosition_;
  float localRotation_ = 0;
  Vec2 localScale_{1, 1};
};

}  // namespace rd
