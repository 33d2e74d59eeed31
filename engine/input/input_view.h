#pragma once
// Everything one reader (the frame updates, or the physics steps) sees of the input since it last
// looked: fingers, keys and gamepad buttons.
#include <vector>

#include "engine/input/key_states.h"
#include "engine/input/touch_buffer.h"

namespace rd {

struct InputView {
  TouchBuffer touches;
  KeyStates keys;
  std::vector<KeyStates> padButtons;  // by gamepad slot

  void Advance() {
    touches.Advance();
    keys.Advance();
    for (auto& b : padButtons) b.Advance();
  }
  KeyStates& pad(size_t slot) {
    if (padButtons.size() <= slot) padButtons.resize(slot + 1);
    return padButtons[slot];
  }
};

}  // namespace rd
