#pragma once
// Desktop steering: a set of keys and a gamepad drive the stick their player steers with, so
// everything that reads sticks (the controller, weapon gestures) works the same way.
// Player 1: the arrow keys and the first gamepad; player 2: I J K L and the second gamepad.
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/object.h"

namespace rd {
class FieldReader;
}

namespace game {

class PlayerDirection;

class JoystickKeys final : public rd::Behaviour {
 public:
  static void Fields(JoystickKeys& k, rd::FieldReader& f);

  rd::Handle<PlayerDirection> player;
  std::string up = "Up", down = "Down", left = "Left", right = "Right";

  void Start() override;
  void FixedUpdate() override;
  void OnApplicationPause(bool paused) override;

 private:
  rd::Vec2 Read() const;
};

// -1..1 per axis from four held keys (opposite keys cancel).
rd::Vec2 KeyAxes(bool up, bool down, bool left, bool right);

}  // namespace game
