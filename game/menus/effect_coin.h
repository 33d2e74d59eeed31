#pragma once
// One icon of a coin or gem fly-in: it appears at a point, swings out to a middle point and lands
// on the counter, which pulses with the coin sound while the menu is up. Points are in canvas
// reference pixels, so the icon may sit under any panel of the canvas.
#include "engine/core/behaviour.h"
#include "engine/core/math.h"
#include "engine/core/field_reader.h"

namespace game {

class EffectCoin final : public rd::Behaviour {
 public:
  static void Fields(EffectCoin& e, rd::FieldReader& f);  // its designer fields
  static constexpr float kToMiddle = 0.6f, kToEnd = 0.4f, kStraight = 0.5f;

  bool isGem = false;  // lands on the gem counter rather than the coin counter

  // From where the icon stands, through posMid to posEnd; the counter pulses on landing.
  void SetUp(rd::Vec2 posMid, rd::Vec2 posEnd);
  // Straight to posEnd, no pulse.
  void SetUp(rd::Vec2 posEnd);
  // Puts the icon at a canvas point at once.
  void Place(rd::Vec2 canvasPoint);
  rd::Vec2 CanvasPosition() const;

 private:
  void MoveTo(rd::Vec2 canvasPoint, float time, std::function<void()> then);
  void Land(bool pulse);
};

}  // namespace game
