#pragma once
// A popup that opens and closes through the menus' popup stack (animated, and closed by the back
// key). Modules below the menus show their popups through it when it is on the popup's object
// and simply switch the object on and off when it is not.
namespace game {

class StackedPopup {
 public:
  virtual ~StackedPopup() = default;
  virtual void Open() = 0;
  virtual void Close() = 0;
  virtual bool IsOpen() const = 0;
};

}  // namespace game
