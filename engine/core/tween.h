#pragma once
// Tweens: a value driven from a start to a target over a duration along an easing curve, on the
// game clock (stops while paused) or the unscaled clock. Each tween has a target object; killing
// a target's tweens, or the target going away, stops them without a completion call.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/time.h"

namespace rd {

class GameObject;

enum class Ease { kLinear, kInQuad, kOutQuad, kInOutQuad, kInOutElastic, kOutElastic, kOutBack, kInOutSine };

using TweenId = uint64_t;

struct TweenOptions {
  Ease ease = Ease::kOutQuad;
  float delay = 0;
  bool unscaled = false;
  std::function<void()> onComplete;
};

class Tweens {
 public:
  explicit Tweens(const Time& time);
  ~Tweens();

  // Calls set(value) each frame with value going from -> to. begin, if given, runs once when the
  // delay is over (used to read a start value at that moment).
  TweenId Float(Object* target, float from, float to, float duration, std::function<void(float)> set,
                TweenOptions options = {});
  // progress 0..1 after easing; the general form the others are built on.
  TweenId Progress(Object* target, float duration, std::function<void()> begin,
                   std::function<void(float)> apply, TweenOptions options = {});

  TweenId Move(GameObject* object, Vec2 worldTarget, float duration, TweenOptions options = {});
  TweenId MoveLocal(GameObject* object, Vec2 localTarget, float duration, TweenOptions options = {});
  TweenId Scale(GameObject* object, Vec2 target, float duration, TweenOptions options = {});
  TweenId Rotate(GameObject* object, float targetDegrees, float duration, TweenOptions options = {});

  // complete = true jumps to the end value and runs the completion call.
  void Kill(TweenId id, bool complete = false);
  void KillAll(const Object* target, bool complete = false);
  bool IsTweening(const Object* target) const;
  size_t size() const { return entries_.size(); }

  // Advances every tween by this frame's delta on its clock (the world's frame calls this).
  void Step();

 private:
  struct Entry;
  void Finish(Entry& e, bool runCompletion);
  const Time& time_;
  std::vector<std::unique_ptr<Entry>> entries_;
  TweenId nextId_ = 1;
};

}  // namespace rd
