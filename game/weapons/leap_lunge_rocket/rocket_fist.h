#pragma once
// A rocket fist of the gloves: fired from a glove along the aim, it flies out on its own jet,
// turns back after a while and homes in on the glove it left, passing through everything on the
// way, hiding when it gets there (or when the glove calls it in). The first thing a fist meets in a flight bursts its blast there, with a
// thump: a knock-back that hurts.
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/math.h"
#include "engine/core/object.h"

namespace rd {
class FieldReader;
class GameObject;
}  // namespace rd

namespace game {

class RocketFist final : public rd::Behaviour {
 public:
  static void Fields(RocketFist& f, rd::FieldReader& r);

  int outSteps = 20;        // flying out before it turns back
  float returnSpeed = 14;   // units a second on the way home
  float catchDistance = 0.45f;
  rd::Handle<rd::GameObject> blast;  // the knock-back burst shown where the fist lands
  std::string hitClip = "glove_fist_hit";

  // Fires the fist from `at`, turned to `rotation` degrees, pushed by the world impulse; it comes
  // back to `home`.
  void Launch(rd::GameObject& home, rd::Vec2 at, float rotation, rd::Vec2 impulse);
  // Hides the fist (and leaves its blast to run out).
  void Land();
  bool flying() const;
  bool homing() const { return flown_ >= outSteps; }

  void FixedUpdate() override;
  void OnTriggerEnter(const rd::Collision& hit) override;

 private:
  void SetSolid(bool solid);
  rd::Handle<rd::GameObject> home_;
  int flown_ = 0;
  bool burst_ = false;
};

}  // namespace game
