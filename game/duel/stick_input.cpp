/*
 * Stateless functions that place a stick's background, test points against it and turn a point
 * into input and a knob offset. A background is held by its bottom-right corner, so it extends
 * left and up from there.
 */
#include "game/duel/stick_input.h"

#include <cmath>

namespace game {

StickReading ReadStick(rd::Vec2 local) {
  // The background's centre, local (-0.5, 0.5), maps to (0, 0), and its top right corner, local
  // (0, 1), to (1, 1).
  rd::Vec2 raw{2 * local.x + 1, 2 * local.y - 1};
  return {raw, CapStickInput(raw)};
}

rd::Vec2 CapStickInput(rd::Vec2 v) {
  if (v.Length() > kStickInputCap) return v.Normalized() * kStickInputCap;
  return v;
}

rd::Vec2 KnobOffset(rd::Vec2 input, rd::Vec2 backgroundSize, int handleDistance) {
  // An input of 0.25 on a background 200 wide moves the knob 50 pixels at distance 1 and 25 at
  // distance 2.
  float divisor = static_cast<float>(std::max(handleDistance, 1));
  return {input.x * backgroundSize.x / divisor, input.y * backgroundSize.y / divisor};
}

float ScreenMiddle(rd::Vec2 screenSize) {
  // The integer division drops an odd pixel: a width of 1281 gives 640.
  return std::floor(static_cast<float>(static_cast<int>(screenSize.x) / 2));
}

rd::Vec2 ClampBackground(StickSide side, rd::Vec2 corner, rd::Vec2 size, rd::Vec2 screen) {
  float middle = ScreenMiddle(screen);
  // The corner is the right edge, so its minimum lies one width into the half. For a background
  // 200 wide in a window of 1000, x runs from 200 to 500 on the left and from 700 to 1000 on the
  // right.
  float minX = side == StickSide::Left ? size.x : middle + size.x;
  float maxX = side == StickSide::Left ? middle : screen.x;
  // A background wider than its half pins to the inner edge instead of inverting the range.
  float x = rd::Clamp(corner.x, minX, std::max(minX, maxX));
  float y = rd::Clamp(corner.y, 0.f, std::max(0.f, screen.y - size.y));
  return {x, y};
}

rd::Vec2 CornerUnderFinger(StickSide side, rd::Vec2 finger, rd::Vec2 size, rd::Vec2 screen) {
  return ClampBackground(side, {finger.x + size.x * 0.5f, finger.y - size.y * 0.5f}, size, screen);
}

bool InsideBackground(rd::Vec2 p, rd::Vec2 corner, rd::Vec2 size) {
  return corner.x - size.x <= p.x && p.x <= corner.x && corner.y <= p.y && p.y <= corner.y + size.y;
}

ScreenHalf HalfOf(rd::Vec2 point, rd::Vec2 screen) {
  float middle = ScreenMiddle(screen);
  if (point.x < middle) return ScreenHalf::Left;
  if (point.x > middle) return ScreenHalf::Right;
  return ScreenHalf::Middle;
}

}  // namespace game
