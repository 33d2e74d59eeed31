#pragma once
// What makes a blow read at a glance without slowing the fight: a flash on the struck part, a
// few hundredths of a second of freeze on heavy blows (hit-stop), a camera shake on the blow that
// empties a bar, and an impact sound that grows with the blow. One per fight scene, on the camera;
// the weapons report their hits to it. Its object also holds the flashes and the impact source.
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/object.h"
#include "engine/render/drawable.h"

namespace rd {
class AudioSource;
class Camera;
class FieldReader;
}  // namespace rd

namespace game {

// How hard a blow is, 0..1, from the striking weapon's speed (m/s). Swings that land mostly run
// at 1 to 6 m/s, so the scale tops out at 10 m/s.
float BlowStrength(float weaponSpeed);
// Heavy blows (about one landed hit in ten) freeze the fight for a moment and sound heavier.
constexpr float kHeavyBlow = 0.55f;
// Volume of the impact layer: light taps stay audible, full blows are loud.
float ImpactLoudness(float strength);
// Camera offset of a shake of the given amplitude, age seconds into it of seconds long: a
// wobble that dies out, zero once it is over.
rd::Vec2 ShakeOffset(float amplitude, float age, float seconds);

// The white flashes over struck parts; drawn above the fighters. They hold during a hit-stop.
class HitFlashes final : public rd::Drawable {
 public:
  static void Fields(HitFlashes& h, rd::FieldReader& f);

  HitFlashes();
  float seconds = 0.14f;
  void Add(rd::GameObject& part, rd::Vec2 at, float strength);
  void Draw(rd::Painter& painter, const rd::DrawContext& context) override;
  // Aged by the feedback each frame on the game clock, drawn or not, so a run that skips drawing
  // does not pile them up.
  void Age(float dt);
  size_t count() const { return flashes_.size(); }

 private:
  struct Flash {
    rd::Handle<rd::GameObject> part;
    rd::Vec2 offset;  // from the part's centre, so the flash rides along with it
    float radius;
    float age = 0;
  };
  std::vector<Flash> flashes_;
};

class HitFeedback final : public rd::Behaviour {
 public:
  static void Fields(HitFeedback& h, rd::FieldReader& f);

  float hitStopSeconds = 0.06f;
  float shakeSeconds = 0.35f;
  float shakeAmplitude = 0.3f;  // world units
  rd::Handle<rd::Camera> camera;  // the one to shake
  std::string impactClip = "hit_impact", heavyClip = "hit_heavy";
  // The time scale during a hit-stop: low enough that no physics step runs, and a value of its
  // own so the end of the stop never undoes a pause or a slow motion set meanwhile.
  static constexpr float kHitStopScale = 0.01f;

  // A blow that took health: the struck part, where it landed, its strength and whether it
  // emptied the bar.
  void Struck(rd::GameObject& part, rd::Vec2 at, float strength, bool knockout);
  bool stopping() const { return stopUntil_ >= 0; }
  bool shaking() const { return shakeStart_ >= 0; }

  void Awake() override;
  void Update() override;
  void OnDisable() override;

 private:
  void StartHitStop();
  void EndHitStop();
  void PlayImpact(float strength);

  HitFlashes* flashes_ = nullptr;
  rd::AudioSource* sound_ = nullptr;
  double stopUntil_ = -1;   // unscaled time at which the hit-stop ends
  double shakeStart_ = -1;  // unscaled time at which the shake began
};

}  // namespace game
