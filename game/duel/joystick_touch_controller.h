#pragma once
// Floating sticks: a finger that goes down on a half of the window brings that half's stick
// under it (a fixed stick only shows when the finger lands on it), and lifting the finger hides
// the stick again unless it is always visible. The dual controller runs both halves, the right
// controller only the right one.
#include "engine/core/behaviour.h"
#include "engine/core/field_reader.h"
#include "engine/core/object.h"
#include "engine/input/touch.h"
#include "game/duel/joystick.h"

namespace game {

// One half's share of the work: the stick, its visibility rule and the finger that opened it.
// The handle names the stick's own type: both sticks usually sit on one object, and an untyped
// handle would bind both halves to whichever stick comes first.
template <class Stick>
struct StickTouchSide {
  rd::Handle<Stick> stick;
  bool alwaysVisible = false;
  int fingerID = -1;

  // Its two designer fields, whose names each controller spells its own way.
  void ReadFields(rd::FieldReader& f, const char* stickKey, const char* visibleKey) {
    f.Ref(stickKey, &stick).Bool(visibleKey, &alwaysVisible);
  }
  void ShowAtStart();
  void Began(const rd::Touch& touch, rd::Vec2 at, rd::Vec2 screenSize);
  void Ended(const rd::Touch& touch);
  // Every touch the step saw, for the half this side serves.
  void Process(const rd::Touch& touch, rd::Vec2 screenSize, ScreenHalf half);
};

class DualJoystickTouchController final : public rd::Behaviour {
 public:
  static void Fields(DualJoystickTouchController& c, rd::FieldReader& f);

  StickTouchSide<LeftJoystick> left;
  StickTouchSide<RightJoystick> right;
  int leftSideFingerID() const { return left.fingerID; }
  int rightSideFingerID() const { return right.fingerID; }

  void Start() override;
  void FixedUpdate() override;
};

class RightJoystickTouchController final : public rd::Behaviour {
 public:
  static void Fields(RightJoystickTouchController& c, rd::FieldReader& f);

  StickTouchSide<RightJoystick> right;
  int rightSideFingerID() const { return right.fingerID; }

  void Start() override;
  void FixedUpdate() override;
};

}  // namespace game
