#pragma once
// Plays named keyframed clips on its object: position and scale on the transform, alpha and
// colour on the object's drawables. One clip plays at a time; Play switches at once.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/render/animation_clip.h"

namespace rd {

class FieldReader;

class ClipAnimator : public Behaviour {
 public:
  static void Fields(ClipAnimator& a, FieldReader& f);

  std::vector<AnimationClip> clips;
  std::string playOnStart;      // clip started by Start, if any
  float speed = 1;
  bool useUnscaledTime = false; // for interface animations that run while the game is paused
  std::function<void(const std::string&)> onFinished;  // a clip that does not loop ended

  void Start() override;
  void Update() override;

  // False (and nothing changes) for a clip it does not have.
  bool Play(std::string_view name);
  void Stop() { current_ = -1; }
  bool isPlaying() const { return current_ >= 0; }
  bool IsPlaying(std::string_view name) const;
  float clipTime() const { return time_; }

  // Moves the current clip on by dt seconds and applies it.
  void Advance(float dt);
  // Applies a clip at a time, without playing it.
  void Apply(const AnimationClip& clip, float t);

 private:
  int current_ = -1;
  float time_ = 0;
};

}  // namespace rd
