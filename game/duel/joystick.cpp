/*
 * Turns finger, key and gamepad input into one stick vector. Once per physics step Refresh
 * converts the touches to stick space and hands them to PointerDown, Drag and PointerUp, while
 * SetDeviceInput feeds the same state from a device. Both routes end in SetInput, which derives
 * the capped vector and the knob offset from the raw one. A finger outranks a device: while
 * pointerId_ is set, device input is dropped.
 */
#include "game/duel/joystick.h"

#include "engine/core/field_reader.h"
#include "engine/core/world.h"
#include "engine/input/input.h"

namespace game {

rd::Vec2 ToStickSpace(rd::Vec2 windowPixel, rd::Vec2 screenSize) {
  return {windowPixel.x, screenSize.y - windowPixel.y};
}

// In a window 1280 pixels wide, an offset of {-40, 40} puts a right stick's corner at {1240, 40};
// a left stick ignores the window size.
void Joystick::PlaceAtStart(rd::Vec2 screen) {
  bgImageStartPosition = side_ == StickSide::Left ? anchorOffset : rd::Vec2{screen.x + anchorOffset.x, anchorOffset.y};
  bgPosition = bgImageStartPosition;
}

void Joystick::Start() {
  if (auto* input = rd::Input::Of(world())) PlaceAtStart(input->windowSize());
}

void Joystick::SetInput(rd::Vec2 raw) {
  unNormalizedInput = raw;
  inputVector = CapStickInput(raw);
  knobPosition = KnobOffset(inputVector, backgroundSize, joystickHandleDistance);
}

void Joystick::PointerDown(int pointer, rd::Vec2 at, rd::Vec2 screen) {
  pointerId_ = pointer;
  deviceHeld_ = false;
  lastPointer_ = at;
  Drag(at, screen);
}

void Joystick::Drag(rd::Vec2 at, rd::Vec2 screen) {
  IsTouching = true;
  rd::Vec2 delta = at - lastPointer_;
  lastPointer_ = at;
  if (backgroundSize.x <= 0 || backgroundSize.y <= 0) return;  // no rectangle to map the point into
  rd::Vec2 local = at - bgPosition;
  SetInput(ReadStick({local.x / backgroundSize.x, local.y / backgroundSize.y}).raw);
  // A raw vector longer than the capped one means the finger has passed the cap, so a floating
  // background moves along by the finger's own step.
  if (!joystickStaysInFixedPosition && unNormalizedInput.Length() > inputVector.Length())
    bgPosition = ClampBackground(side_, bgPosition + delta, backgroundSize, screen);
}

void Joystick::PointerUp() {
  pointerId_ = -1;
  deviceHeld_ = false;
  inputVector = unNormalizedInput = knobPosition = {};
  IsTouching = false;
}

void Joystick::SetDeviceInput(rd::Vec2 input) {
  if (pointerId_ >= 0) return;
  if (input == rd::Vec2{}) {
    // Zero input releases the stick only if a device was holding it.
    if (deviceHeld_) PointerUp();
    return;
  }
  deviceHeld_ = true;
  IsTouching = true;
  SetInput(input);
}

void Joystick::Refresh() {
  auto* input = rd::Input::Of(world());
  if (!input || refreshedAt_ == world().time().fixedStepCount) return;
  refreshedAt_ = world().time().fixedStepCount;
  rd::Vec2 screen = input->windowSize();
  for (const rd::Touch& t : input->touches()) {
    rd::Vec2 at = ToStickSpace(t.position, screen);
    if (pointerId_ < 0 && t.began && bgVisible && InsideBackground(at, bgPosition, backgroundSize))
      PointerDown(t.id, at, screen);
    else if (t.id == pointerId_ && t.moved && !t.ended)
      Drag(at, screen);
    // Tested apart from the press above, so a tap that begins and ends within one step is also
    // released.
    if (t.id == pointerId_ && t.ended) PointerUp();
  }
}

void Joystick::OnApplicationPause(bool paused) {
  if (paused) PointerUp();
}

void Joystick::Fields(Joystick& j, rd::FieldReader& f) {
  f.Bool("joystickStaysInFixedPosition", &j.joystickStaysInFixedPosition)
      .Int("joystickHandleDistance", &j.joystickHandleDistance)
      .Vec2("backgroundSize", &j.backgroundSize)
      .Vec2("anchorOffset", &j.anchorOffset);
}

}  // namespace game
