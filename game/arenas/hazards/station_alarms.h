#pragma once
// The railway station's alarm lights: each glows red while its train is within 80 units of the
// arena's centre line, and dim green otherwise. The trains move by their own components.
#include "engine/core/behaviour.h"
#include "engine/core/object.h"

namespace rd {
class FieldReader;
class SpriteRenderer;
}

namespace game {

class StationAlarms final : public rd::Behaviour {
 public:
  static constexpr float kNearCentre = 80;
  rd::Handle<rd::GameObject> Train1, Train2;
  rd::Handle<rd::SpriteRenderer> AlarmTop, AlarmBottom;

  static void Fields(StationAlarms& g, rd::FieldReader& f);

  void Update() override;
};

}  // namespace game
