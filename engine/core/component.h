#pragma once
// A part of a game object. Built-in parts (bodies, sprites, widgets) and game behaviours share
// this base; the world calls the lifecycle hooks in the order Awake, OnEnable, ..., OnDisable,
// OnDestroy.
#include <string>

#include "engine/core/object.h"

namespace rd {

class GameObject;
class Transform;
class World;

// Which parts of a transform changed, for OnTransformChanged.
enum TransformChange : int { kPositionChanged = 1, kRotationChanged = 2, kScaleChanged = 4 };

class Component : public Object {
 public:
  ~Component() override = default;

  GameObject& gameObject() const { return *owner_; }
  Transform& transform() const;
  World& world() const;

  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  // Enabled and on an object that is active in its hierarchy.
  bool isActiveAndEnabled() const;

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  // Built-in parts react to these (a body refilters on a layer change, teleports on a move).
  virtual void OnLayerChanged() {}
  virtual void OnTransformChanged(int /*TransformChange mask*/) {}

 private:
  friend class GameObject;
  friend class World;
  GameObject* owner_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool enabledCalled_ = false;  // OnEnable delivered and not yet matched by OnDisable
};

}  // namespace rd
