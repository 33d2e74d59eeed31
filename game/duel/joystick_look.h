#pragma once
// Draws the visible sticks over the world: a translucent round background and a knob.
#include "engine/core/behaviour.h"
#include "engine/core/object.h"

namespace rd {
class FieldReader;
}

namespace game {

class LeftJoystick;
class RightJoystick;

class JoystickLook final : public rd::Behaviour {
 public:
  static void Fields(JoystickLook& l, rd::FieldReader& f);

  rd::Handle<LeftJoystick> left;
  rd::Handle<RightJoystick> right;

  void Start() override;
  void OnDestroy() override;

 private:
  int overlay_ = -1;
};

}  // namespace game
