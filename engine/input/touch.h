#pragma once
// One finger (or the mouse) as game code sees it between two looks at the input.
#include "engine/core/math.h"

namespace rd {

enum class TouchPhase { kBegan, kMoved, kStationary, kEnded };

struct Touch {
  int id = 0;            // 0 is the mouse; fingers count from 1
  Vec2 position;         // window pixels from the top left
  Vec2 startPosition;    // where it went down, window pixels
  bool began = false;    // went down since the last look
  bool moved = false;    // moved since the last look
  bool ended = false;    // lifted (or cancelled) since the last look
  bool canceled = false; // ended because the window lost focus, not by lifting

  // A quick tap can begin and end between two looks: then the phase is kEnded and `began` is
  // still set, so code that must see every press checks the flags rather than the phase.
  TouchPhase phase() const {
    if (ended) return TouchPhase::kEnded;
    if (began) return TouchPhase::kBegan;
    return moved ? TouchPhase::kMoved : TouchPhase::kStationary;
  }
};

}  // namespace rd
