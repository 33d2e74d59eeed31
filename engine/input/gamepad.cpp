#include "engine/input/gamepad.h"

#include <cmath>

namespace rd {

namespace {
constexpr float kDeadZone = 0.15f;
}

float GamepadAxisValue(int16_t raw) {
  float v = Clamp(raw / 32767.f, -1.f, 1.f);
  float magnitude = std::abs(v);
  if (magnitude < kDeadZone) return 0;
  // Rescale so the value still starts at 0 just past the dead zone and reaches 1 at the end.
  return std::copysign((magnitude - kDeadZone) / (1 - kDeadZone), v);
}

}  // namespace rd
