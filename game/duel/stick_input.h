#pragma once
// The arithmetic of an on-screen stick, kept apart from its objects so it can be checked alone.
// Stick space is window pixels with the origin at the bottom left and y pointing up.
#include "engine/core/math.h"

namespace game {

enum class StickSide { Left, Right };

// Input of a stick reaches full length a quarter of the way from its centre to its rim.
constexpr float kStickInputCap = 0.25f;

struct StickReading {
  rd::Vec2 raw;     // -1..1 on each axis across the background
  rd::Vec2 capped;  // raw, shortened to at most kStickInputCap
};

// Reading for a point given relative to the background's bottom-right corner, divided by its
// size: x runs from -1 (left edge) to 0 (right edge), y from 0 (bottom) to 1 (top).
StickReading ReadStick(rd::Vec2 local);

// Shortens v to kStickInputCap when it is longer.
rd::Vec2 CapStickInput(rd::Vec2 v);

// How far the knob sits from the centre. A handle distance below 1 would divide by zero or turn
// the knob around, so it counts as 1.
rd::Vec2 KnobOffset(rd::Vec2 input, rd::Vec2 backgroundSize, int handleDistance);

// Half the window width as the sticks split it: whole pixels, rounded down.
float ScreenMiddle(rd::Vec2 screenSize);

// Keeps a background (placed by its bottom-right corner) on its own half of the window.
rd::Vec2 ClampBackground(StickSide side, rd::Vec2 corner, rd::Vec2 backgroundSize, rd::Vec2 screenSize);

// The corner that puts the background's centre under a finger, kept on its half.
rd::Vec2 CornerUnderFinger(StickSide side, rd::Vec2 finger, rd::Vec2 backgroundSize, rd::Vec2 screenSize);

bool InsideBackground(rd::Vec2 point, rd::Vec2 corner, rd::Vec2 backgroundSize);

// Which half of the window a point opens a stick on; the middle line opens neither.
enum class ScreenHalf { Left, Right, Middle };
ScreenHalf HalfOf(rd::Vec2 point, rd::Vec2 screenSize);

}  // namespace game
