#pragma once
// A blinking laser: the beam is on for timeActive seconds, off for timeHide, and again; its
// picture runs along it one full width a second. What it does to a fighter is the beam object's
// own components (a trigger and a HazardDamage).
#include "engine/core/behaviour.h"
#include "engine/core/object.h"
#include "engine/core/sequence.h"

namespace rd {
class FieldReader;
class SpriteRenderer;
}

namespace game {

class LaserController final : public rd::Behaviour {
 public:
  rd::Handle<rd::GameObject> laser;
  float timeActive = 2, timeHide = 5;
  float offsetX = 0;

  static void Fields(LaserController& l, rd::FieldReader& f);

  void Start() override;
  void Update() override;
  void ShowHideLaser();

 private:
  rd::Sequence Hide();
  rd::Handle<rd::SpriteRenderer> beamPicture_;
};

}  // namespace game
