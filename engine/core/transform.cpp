/*
 * Converts between local and world poses by walking up the owner's parents on each call, so no
 * world value is cached. The world setters convert into the parent's space and hand over to the
 * local setters, which store first and then notify the owner. SetWorldPoseQuiet writes the fields
 * directly and skips that notice.
 */
#include "engine/core/transform.h"

#include "engine/core/game_object.h"

namespace rd {

void Transform::SetLocalPosition(Vec2 p) {
  localPosition_ = p;
  Changed(kPositionChanged);
}

void Transform::SetLocalRotation(float degrees) {
  localRotation_ = degrees;
  Changed(kRotationChanged);
}

void Transform::SetLocalScale(Vec2 s) {
  localScale_ = s;
  Changed(kScaleChanged);
}

Vec2 Transform::TransformPoint(Vec2 local) const {
  // Scale, then rotate, then move: (1, 0) at scale 2, 180 degrees and position (5, 0) becomes (2,
  // 0), (-2, 0), (3, 0).
  Vec2 scaled{local.x * localScale_.x, local.y * localScale_.y};
  Vec2 p = Rotate(scaled, localRotation_ * kDegToRad) + localPosition_;
  const GameObject* parent = owner_.parent();
  return parent ? parent->transform.TransformPoint(p) : p;
}

Vec2 Transform::InverseTransformPoint(Vec2 world) const {
  const GameObject* parent = owner_.parent();
  // Undoes the outermost parent first, the reverse of TransformPoint.
  Vec2 p = parent ? parent->transform.InverseTransformPoint(world) : world;
  p = Rotate(p - localPosition_, -localRotation_ * kDegToRad);
  // An axis scaled to zero has no inverse, so it yields 0 instead of dividing by zero.
  return {localScale_.x != 0 ? p.x / localScale_.x : 0, localScale_.y != 0 ? p.y / localScale_.y : 0};
}

Vec2 Transform::TransformDirection(Vec2 local) const { return Rotate(local, rotation() * kDegToRad); }

Vec2 Transform::position() const {
  const GameObject* parent = owner_.parent();
  return parent ? parent->transform.TransformPoint(localPosition_) : localPosition_;
}

float Transform::rotation() const {
  const GameObject* parent = owner_.parent();
  // Angles add up without wrapping: 350 under a parent at 20 gives 370.
  return parent ? parent->transform.rotation() + localRotation_ : localRotation_;
}

Vec2 Transform::lossyScale() const {
  const GameObject* parent = owner_.parent();
  if (!parent) return localScale_;
  Vec2 p = parent->transform.lossyScale();
  // Multiplies per axis and ignores rotation between the levels.
  return {p.x * localScale_.x, p.y * localScale_.y};
}

void Transform::SetPosition(Vec2 world) {
  const GameObject* parent = owner_.parent();
  SetLocalPosition(parent ? parent->transform.InverseTransformPoint(world) : world);
}

void Transform::SetRotation(float worldDegrees) {
  const GameObject* parent = owner_.parent();
  SetLocalRotation(parent ? worldDegrees - parent->transform.rotation() : worldDegrees);
}

void Transform::SetWorldPoseQuiet(Vec2 world, float worldDegrees) {
  const GameObject* parent = owner_.parent();
  if (parent) {
    localPosition_ = parent->transform.InverseTransformPoint(world);
    localRotation_ = worldDegrees - parent->transform.rotation();
  } else {
    localPosition_ = world;
    localRotation_ = worldDegrees;
  }
}

void Transform::Changed(int mask) { owner_.NotifyTransform(mask); }

}  // namespace rd
