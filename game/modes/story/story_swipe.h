#pragma once
// The map's backdrop: a finger that goes down and up on it is a swipe when it travelled far
// enough sideways; the screen turns the page.
#include <functional>

#include "engine/core/behaviour.h"
#include "engine/ui/pointer_target.h"

namespace game {

class StorySwipe final : public rd::Behaviour, public rd::PointerTarget {
 public:
  // Called with the horizontal travel in reference pixels (negative: to the left).
  std::function<void(float travel)> onSwipe;

  void OnPointerUp(const rd::PointerEvent& e) override {
    if (onSwipe) onSwipe(e.canvas.x - e.startCanvas.x);
  }
};

}  // namespace game
