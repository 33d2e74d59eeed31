#pragma once
// The picture of our own house ad: two stick fighters trading sword blows at sunset, moving on
// the real-time clock so the card stays lively while the game below is paused.
#include "engine/ui/graphic.h"

namespace game {

class HouseAdArt final : public rd::Graphic {
 public:
  HouseAdArt() { raycastTarget = false; }
  void Draw(rd::Painter& painter, rd::Rect rect) override;
};

}  // namespace game
