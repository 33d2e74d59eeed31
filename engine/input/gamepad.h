#pragma once
// A game controller's sticks and triggers as last reported; its buttons live with the readers'
// key states (see Input).
#include <cstdint>
#include <string>

#include "engine/core/math.h"

namespace rd {

struct Gamepad {
  int32_t instanceId = -1;  // SDL's joystick instance id
  bool connected = false;
  std::string name;
  Vec2 leftStick, rightStick;  // -1..1 each way, y pointing down, small dead zone removed
  float leftTrigger = 0, rightTrigger = 0;  // 0..1
};

// SDL reports an axis as -32768..32767; this maps it to -1..1 (0..1 for triggers) with the
// resting jitter of a worn stick cut off.
float GamepadAxisValue(int16_t raw);

}  // namespace rd
