#pragma once
// Game logic attached to an object. The world calls, in this order over an object's life:
// Awake (when first active), OnEnable, Start (before its first step or frame), then every physics
// step FixedUpdate and the contact calls, every frame Update then LateUpdate; OnDisable when it
// or its object is switched off, OnDestroy at the end.
#include <functional>

#include "engine/core/component.h"
#include "engine/core/contact.h"
#include "engine/core/scheduler.h"

namespace rd {

class Behaviour : public Component {
 public:
  virtual void Start() {}
  virtual void FixedUpdate() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnCollisionEnter(const Collision&) {}
  virtual void OnCollisionExit(const Collision&) {}
  virtual void OnTriggerEnter(const Collision&) {}
  virtual void OnTriggerExit(const Collision&) {}
  // The application lost focus or was minimised (paused = true), or came back.
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationQuit() {}

  bool started() const { return started_; }

 protected:
  // Sequences and timers owned by this behaviour (see sequence.h).
  TaskId StartSequence(Sequence sequence);
  void StopSequence(TaskId id);
  void StopAllSequences();
  TaskId Invoke(float delay, std::function<void()> fn);
  TaskId InvokeRepeating(float delay, float period, std::function<void()> fn);
  TaskId InvokeUnscaled(float delay, std::function<void()> fn);
  void CancelInvoke(TaskId id);

 private:
  friend class World;
  bool started_ = false;
  bool registered_ = false;
};

}  // namespace rd
