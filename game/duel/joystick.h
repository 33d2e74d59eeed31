#pragma once
// An on-screen stick: a round background and a knob, on the left or right half of the window.
// A finger (or the mouse) that goes down on the background drags the knob; the stick reports
// where the finger is as an input vector capped at a quarter of full travel. Keys and gamepads
// can drive the same stick (SetDeviceInput) so everything that reads it works on a desktop.
#include <cstdint>

#include "engine/core/behaviour.h"
#include "game/duel/stick_input.h"

namespace rd {
class FieldReader;
}

namespace game {

class Joystick : public rd::Behaviour {
 public:
  static void Fields(Joystick& j, rd::FieldReader& f);

  explicit Joystick(StickSide side) : side_(side) {}

  // --- designer values (window pixels)
  bool joystickStaysInFixedPosition = false;
  int joystickHandleDistance = 4;
  rd::Vec2 backgroundSize{240, 240};
  // The designed bottom-right corner, from the window's bottom-left corner (left stick) or
  // bottom-right corner (right stick), so the sticks keep to their corners at any window size.
  rd::Vec2 anchorOffset{300, 40};

  // --- state
  rd::Vec2 bgImageStartPosition;  // the designed corner in stick space, set at start
  rd::Vec2 bgPosition;            // bottom-right corner of the background in stick space
  rd::Vec2 knobPosition;          // knob offset from the background's centre
  bool bgVisible = true;
  bool knobVisible = true;
  rd::Vec2 inputVector;
  rd::Vec2 unNormalizedInput;
  bool IsTouching = false;

  rd::Vec2 GetInputDirection() const { return inputVector; }
  StickSide side() const { return side_; }
  int pointerId() const { return pointerId_; }
  rd::Vec2 center() const { return bgPosition + rd::Vec2{-backgroundSize.x / 2, backgroundSize.y / 2}; }

  // Places the background at its designed corner for this window size.
  void PlaceAtStart(rd::Vec2 screenSize);
  // Pointer events in stick space.
  void PointerDown(int pointer, rd::Vec2 at, rd::Vec2 screenSize);
  void Drag(rd::Vec2 at, rd::Vec2 screenSize);
  void PointerUp();
  // Input from keys or a gamepad, -1..1 per axis; ignored while a finger holds the stick.
  void SetDeviceInput(rd::Vec2 input);

  // Takes this step's finger events, once a step, whoever asks first: the stick itself or a
  // fighter reading it, so a lifted finger stops the fighter in the very next step.
  void Refresh();

  void Start() override;
  void FixedUpdate() override { Refresh(); }
  void OnApplicationPause(bool paused) override;
  void OnDisable() override { PointerUp(); }

 private:
  void SetInput(rd::Vec2 raw);

  StickSide side_;
  int pointerId_ = -1;
  int64_t refreshedAt_ = -1;  // the physics step whose events were taken
  bool deviceHeld_ = false;
  rd::Vec2 lastPointer_;
};

class LeftJoystick final : public Joystick {
 public:
  LeftJoystick() : Joystick(StickSide::Left) {}
};

class RightJoystick final : public Joystick {
 public:
  RightJoystick() : Joystick(StickSide::Right) {}
};

// Window pixels (origin top left) to stick space (origin bottom left).
rd::Vec2 ToStickSpace(rd::Vec2 windowPixel, rd::Vec2 screenSize);

}  // namespace game
