/*
 * Opens a stick when a finger lands on its half of the window and closes it when that finger
 * lifts. Each physics step ForEachTouch passes on the touches the interface does not own, and
 * Process sends their beginnings and ends to Began and Ended. Movement in between is not handled
 * here: the stick follows its finger in its own Refresh.
 */
#include "game/duel/joystick_touch_controller.h"

#include "engine/core/field_reader.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/ui/ui_system.h"

namespace game {

namespace {

void SetShown(Joystick& stick, bool shown) {
  stick.bgVisible = shown;
  stick.knobVisible = shown;
}

// Every finger but those the interface took: a press on a button (pause, attack, jump) must not
// also open a stick under it.
template <class Fn>
void ForEachTouch(rd::World& world, Fn fn) {
  auto* input = rd::Input::Of(world);
  if (!input) return;
  const rd::UiSystem* ui = rd::UiSystem::Of(world);
  for (const rd::Touch& t : input->touches())
    if (!ui || !ui->OwnsTouch(t.id)) fn(t, input->windowSize());
}

// Both controllers that have a right stick say the same when their scene lacks it.
void WarnNoRightStick() {
  rd::Log(rd::LogLevel::kWarning, "joystick",
          "There is no RightJoystick script attached to Right Joystick game object.");
}

}  // namespace

template <class Stick>
void StickTouchSide<Stick>::ShowAtStart() {
  if (Joystick* s = stick.get()) SetShown(*s, alwaysVisible);
}

template <class Stick>
void StickTouchSide<Stick>::Began(const rd::Touch& touch, rd::Vec2 at, rd::Vec2 screen) {
  Joystick* s = stick.get();
  if (!s) return;
  fingerID = touch.id;
  if (!s->joystickStaysInFixedPosition) {
    // The background has to be in place before PointerDown below, which measures the finger
    // against bgPosition at once.
    s->bgPosition = CornerUnderFinger(s->side(), at, s->backgroundSize, screen);
    SetShown(*s, true);
  } else if (InsideBackground(at, s->bgPosition, s->backgroundSize)) {
    SetShown(*s, true);
  } else {
    return;
  }
  // The stick may already hold a finger, for instance when its own Refresh took this same touch
  // earlier in the step; that hold is kept.
  if (s->pointerId() < 0) s->PointerDown(touch.id, at, screen);
}

template <class Stick>
void StickTouchSide<Stick>::Ended(const rd::Touch& touch) {
  if (touch.id != fingerID) return;
  fingerID = -1;  // a later finger with a reused id must not close this stick by accident
  Joystick* s = stick.get();
  if (!s) return;
  SetShown(*s, alwaysVisible);
  // If the stick's own Refresh has already released this finger, the ids differ and nothing is
  // released twice.
  if (s->pointerId() == touch.id) s->PointerUp();
}

template <class Stick>
void StickTouchSide<Stick>::Process(const rd::Touch& touch, rd::Vec2 screen, ScreenHalf half) {
  rd::Vec2 at = ToStickSpace(touch.position, screen);
  // The half matters only where a finger begins. Its end is passed on from anywhere, so a finger
  // that slides across the middle still closes the stick it opened.
  if (touch.began && HalfOf(at, screen) == half) Began(touch, at, screen);
  if (touch.ended) Ended(touch);
}

// The member templates are defined in this source file, so other files can link only against the
// stick types instantiated here.
template struct StickTouchSide<LeftJoystick>;
template struct StickTouchSide<RightJoystick>;

void DualJoystickTouchController::Start() {
  if (!left.stick)
    rd::Log(rd::LogLevel::kWarning, "joystick",
            "There is no LeftJoystick script attached to the Left Joystick game object.");
  if (!right.stick) WarnNoRightStick();
  left.ShowAtStart();
  right.ShowAtStart();
}

void DualJoystickTouchController::FixedUpdate() {
  ForEachTouch(world(), [this](const rd::Touch& t, rd::Vec2 screen) {
    left.Process(t, screen, ScreenHalf::Left);
    right.Process(t, screen, ScreenHalf::Right);
  });
}

void RightJoystickTouchController::Start() {
  if (!right.stick) WarnNoRightStick();
  right.ShowAtStart();
}

void RightJoystickTouchController::FixedUpdate() {
  ForEachTouch(world(), [this](const rd::Touch& t, rd::Vec2 screen) { right.Process(t, screen, ScreenHalf::Right); });
}

void DualJoystickTouchController::Fields(DualJoystickTouchController& c, rd::FieldReader& f) {
  c.left.ReadFields(f, "leftJoystick", "leftJoystickAlwaysVisible");
  c.right.ReadFields(f, "rightJoystick", "rightJoystickAlwaysVisible");
}

void RightJoystickTouchController::Fields(RightJoystickTouchController& c, rd::FieldReader& f) {
  // This key is spelled with a capital S in JoyStick, unlike the dual controller's, and scene data
  // has to match it exactly.
  c.right.ReadFields(f, "rightJoystick", "rightJoyStickAlwaysVisible");
}

}  // namespace game
