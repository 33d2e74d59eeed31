#pragma once
// A value between min and max set by pressing or dragging along the widget, left to right. The
// fill rectangle's right anchor and the handle's anchors follow the value.
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_event.h"

namespace rd {

class FieldReader;

class Slider : public Selectable {
 public:
  static void Fields(Slider& s, FieldReader& f);

  float minValue = 0, maxValue = 1;
  bool wholeNumbers = false;
  Handle<RectTransform> fillRect;
  Handle<RectTransform> handleRect;
  UiEvent<float> onValueChanged;

  float value() const { return value_; }
  // Clamped (and rounded for whole numbers); notify = false sets it quietly.
  void SetValue(float v, bool notify = true);
  float normalizedValue() const;

  bool KeepsDrag() const override { return true; }
  void OnPointerDown(const PointerEvent& e) override;
  void OnPointerDrag(const PointerEvent& e) override;
  void Start() override { ShowValue(); }

 private:
  void SetFromPointer(const PointerEvent& e);
  void ShowValue();
  float value_ = 0;
};

}  // namespace rd
