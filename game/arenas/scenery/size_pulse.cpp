/*
 * Steps one size up and down between limits that Start derives from the object's x scale.
 */
#include "game/arenas/scenery/size_pulse.h"

#include "engine/core/field_reader.h"
#include "engine/core/game_object.h"

namespace game {

void SizePulse::Start() {
  currentSize = normalSize = transform().localScale().x;
  maxSize = normalSize * kReach;
  minSize = normalSize / kReach;
}

void SizePulse::FixedUpdate() {
  transform().SetLocalScale({currentSize, newButtonGrow ? currentSize * 0.5f + 0.1f : currentSize});
  // For a normal size of 3 the step is 0.02, and the size turns after passing 3.3 or falling below
  // about 2.73.
  float step = normalSize / kStepsPerSize;
  if (grow) {
    currentSize += step;
    if (currentSize > maxSize) grow = false;
  } else {
    currentSize -= step;
    if (currentSize < minSize) grow = true;
  }
}

}  // namespace game
