#pragma once
// A time bomb with a countdown over it: a fuse of 25 to 29 s drawn at start, one tick a second
// from 0.1 s on showing the seconds left, then the explosion and its sound, once. If the round is
// already decided it goes quietly (its picture and number vanish, no blast).
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/object.h"
#include "game/arenas/hazards/hazard_support.h"

namespace rd {
class FieldReader;
class RigidBody;
}

namespace game {

class TimeBomb final : public rd::Behaviour {
 public:
  static constexpr float kFirstTick = 0.1f, kTickPeriod = 1;
  int timeToActivate = 25;
  rd::Handle<rd::GameObject> CountdownText;  // the countdown's world text
  rd::Handle<rd::GameObject> Explosion;
  rd::Handle<rd::RigidBody> rb;          // its own body when not set
  std::string PowerAbility = "explosion";

  static void Fields(TimeBomb& t, rd::FieldReader& f);

  void Start() override;
  void BombDelay();
  bool exploded() const { return tick_ == 0; }

 private:
  void ShowCount(const std::string& text);
  rd::TaskId tick_ = 0;
  EffectSound sound_;
};

}  // namespace game
