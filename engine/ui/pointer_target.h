#pragma once
// What the interface system tells the widget a finger pressed: it keeps getting that finger's
// moves and its release, wherever the finger goes, until a scroll view above takes the drag over
// (then it gets OnPointerCancel instead).
#include "engine/core/math.h"

namespace rd {
class GameObject;
}

namespace rd {

struct PointerEvent {
  int touchId = 0;
  Vec2 pixel;        // window pixels
  Vec2 canvas;       // reference pixels of the widget's canvas
  Vec2 startCanvas;  // where the finger went down
  GameObject* hit = nullptr;  // on a press: the object the finger landed on (valid during the call)
};

class PointerTarget {
 public:
  virtual ~PointerTarget() = default;
  // False lets the press fall through to the next target up the hierarchy.
  virtual bool AcceptsPointer() const { return true; }
  // True keeps a drag from being taken over by an enclosing scroll view (a slider's handle).
  virtual bool KeepsDrag() const { return false; }
  virtual void OnPointerDown(const PointerEvent&) {}
  virtual void OnPointerDrag(const PointerEvent&) {}
  virtual void OnPointerUp(const PointerEvent&) {}
  virtual void OnPointerCancel() {}
};

}  // namespace rd
