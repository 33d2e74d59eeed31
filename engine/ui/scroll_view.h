#pragma once
// A clipped window onto a larger content rectangle that a finger drags. A press that moves less
// than dragThreshold stays with the widget under it (a tap on a tile); past it the scroll view
// takes the finger over. Let go, the content glides on and slows down (inertia), never past its
// edges. The content is expected anchored and pivoted at its top left.
#include "engine/ui/pointer_target.h"
#include "engine/core/behaviour.h"
#include "engine/ui/rect_transform.h"

namespace rd {

class FieldReader;

class ScrollView : public Behaviour, public PointerTarget {
 public:
  static void Fields(ScrollView& s, FieldReader& f);

  Handle<RectTransform> content;
  bool horizontal = false;
  bool vertical = true;
  float dragThreshold = 24;       // reference pixels
  bool inertia = true;
  float decelerationRate = 0.135f;  // velocity kept after one second of gliding

  bool dragging() const { return dragging_; }
  Vec2 velocity() const { return velocity_; }
  // The content offset is clamped to the edges; (0, 0) shows the content's top left.
  void SetContentPosition(Vec2 anchoredPosition);
  Vec2 contentPosition() const;

  void OnPointerDown(const PointerEvent& e) override;
  void OnPointerDrag(const PointerEvent& e) override;
  void OnPointerUp(const PointerEvent& e) override;
  void OnPointerCancel() override { dragging_ = false; }
  void Update() override;

 private:
  Vec2 Clamped(Vec2 position) const;
  Vec2 Masked(Vec2 v) const { return {horizontal ? v.x : 0, vertical ? v.y : 0}; }
  Vec2 LocalPointer(const PointerEvent& e) const;
  bool dragging_ = false;
  Vec2 pointerStart_, contentStart_, lastPointer_;
  double lastTime_ = 0;
  Vec2 velocity_;
};

}  // namespace rd
